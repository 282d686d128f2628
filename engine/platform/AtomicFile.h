#pragma once

#include <string>
#include <string_view>

namespace engine {

// Replaces a file so that a crash or a kill at any moment leaves either the old or the new
// contents under its name: write a temporary file beside it, fsync, rename over, fsync the folder.
class AtomicFile {
 public:
  // False (with a log line) when any step fails; the old file is then untouched.
  static bool write(const std::string& path, std::string_view contents);
  // Removes the temporaries "<path>.tmp<pid>" that writers killed during a write left beside
  // path: those of this process and of processes that no longer run. A live writer's stays.
  // One log line per file removed.
  static void removeStaleTemporaries(const std::string& path);
};

}  // namespace engine
