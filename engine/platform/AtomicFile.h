#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace engine {

// Replaces a file so that a crash or a kill at any moment leaves either the old or the new
// contents under its name: write a temporary file beside it, fsync, rename over, fsync the folder.
class AtomicFile {
 public:
  // The system calls a write goes through, each with the meaning and result of the POSIX call
  // of its name. A test replaces them to record their order or to make one fail.
  struct Calls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* bytes, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;
  };
  static const Calls& systemCalls();
  // Every later write goes through calls (not owned; it must outlive them); nullptr puts the
  // system's back.
  static void setCalls(const Calls* calls);

  // False (with a log line) when any step fails; the old file is then untouched. A path that is
  // a symbolic link is written through: its final target is replaced, with the temporary file
  // in the target's folder, and the link stays. A write past the process's file-size limit
  // fails like any other (the signal it raises is ignored).
  static bool write(const std::string& path, std::string_view contents);
  // The file that path names once every symbolic link is followed (relative targets from the
  // link's folder); path itself when it is no link, or with a log line when the links loop.
  static std::string throughLinks(const std::string& path);
  // Removes the temporaries "<path>.tmp<pid>" that writers killed during a write left beside
  // path: those of this process and of processes that no longer run. A live writer's stays.
  // One log line per file removed.
  static void removeStaleTemporaries(const std::string& path);
};

}  // namespace engine
