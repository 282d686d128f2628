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
};

}  // namespace engine
