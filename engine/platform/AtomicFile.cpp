/*
 * Replaces a file by filling a temporary beside it and renaming that over the target, so readers
 * see the old contents or the new ones. Write first follows symbolic links to find the real
 * target, then creates, fills, syncs and closes the temporary, renames it and syncs the folder.
 * Its file operations go through one replaceable table of calls, which the descriptor wrapper uses
 * too. The temporary's name carries the process id, and the cleanup reads that id back to tell
 * leftovers from the files of writers still running.
 */
#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "engine/platform/Log.h"
#include "engine/platform/StorageSync.h"

namespace engine {

namespace {

const AtomicFile::Calls* replacedCalls = nullptr;

// Looked up afresh for each call, so a replacement takes effect from the next call on.
const AtomicFile::Calls& calls() {
  return replacedCalls ? *replacedCalls : AtomicFile::systemCalls();
}

// Owns one descriptor and closes it on leaving the scope; copying is deleted because two owners
// would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { close(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

  bool close() {
    if (fd_ < 0) {
      return true;
    }
    // The result matters because some write errors show only at close. The descriptor is forgotten
    // even then: its number may already belong to another file, which the destructor would close.
    const int result = calls().close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

// A write may take only part of the bytes: if 4 of 10 are taken, the loop goes on with the last 6.
bool writeAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = calls().write(fd, contents.data(), contents.size());
    if (written < 0) {
      // A signal arrived before anything was written, so the same bytes are tried again.
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool failed(const char* step, const std::string& path) {
  // Copied first, since building and logging the message may change errno.
  const int code = errno;
  Log::error("AtomicFile", "%s %s failed: %s", step, Log::printable(path).c_str(),
             std::strerror(code));
  return false;
}

}  // namespace

const AtomicFile::Calls& AtomicFile::systemCalls() {
  static const Calls system{
      [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
      [](int fd, const void* bytes, std::size_t size) { return ::write(fd, bytes, size); },
      [](int fd) { return ::fsync(fd); },
      [](int fd) { return ::close(fd); },
      [](const char* from, const char* to) { return std::rename(from, to); },
      [](const char* path) { return ::unlink(path); },
  };
  return system;
}

void AtomicFile::setCalls(const Calls* replacement) {
  replacedCalls = replacement;
}

std::string AtomicFile::throughLinks(const std::string& path) {
  namespace fs = std::filesystem;
  // Bounds the walk, so links that point at each other end in the warning below and not in an
  // endless loop.
  constexpr int kMaxLinks = 40;
  fs::path current(path);
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    std::error_code error;
    // This looks at the link itself, not its target. A file that does not exist yet is no link
    // either, so its path comes back for write to create.
    if (!fs::is_symlink(fs::symlink_status(current, error)))
      return current.string();
    const fs::path target = fs::read_symlink(current, error);
    if (error)
      break;
    // For /a/link pointing to ../b/f this gives /a/../b/f.
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  Log::warn("AtomicFile", "%s: the links cannot be followed; the link itself is replaced",
            Log::printable(path).c_str());
  return path;
}

bool AtomicFile::write(const std::string& linkOrPath, std::string_view contents) {
#ifdef SIGXFSZ
  // Past a file-size limit the system would end the process at once; the write is to fail
  // instead, and the old file stays.
  static const bool ignoringSizeSignal = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  static_cast<void>(ignoringSizeSignal);
#endif
  const std::string path = throughLinks(linkOrPath);
  const std::filesystem::path target(path);
  std::filesystem::path folder = target.parent_path();
  // A bare name such as "save.plist" has no parent path, and an empty name could not be opened for
  // the folder sync.
  if (folder.empty()) {
    folder = ".";
  }
  // It lies in the target's folder because a rename works only within one file system. The process
  // id keeps two writing processes off each other's temporary; temporaryOwner parses this same
  // form, so change both together.
  const std::string temporary = path + ".tmp" + std::to_string(::getpid());
  {
    // O_TRUNC empties a leftover of the same name, and O_NOFOLLOW makes the open fail if a
    // symbolic link stands there. The mode lets only the owner read and write the new file.
    FileDescriptor file(calls().open(temporary.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!file.valid()) {
      return failed("creating", temporary);
    }
    // The contents must be on the disk before the rename; otherwise a crash could leave the
    // target's name on an incomplete file.
    if (!writeAll(file.get(), contents) || calls().fsync(file.get()) != 0 || !file.close()) {
      // Logs before the close and unlink below, which could overwrite the errno it reports.
      failed("writing", temporary);
      file.close();
      calls().unlink(temporary.c_str());
      return false;
    }
  }
  if (calls().rename(temporary.c_str(), path.c_str()) != 0) {
    failed("renaming over", path);
    calls().unlink(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk only with the folder's own fsync.
  FileDescriptor directory(calls().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  // The new file is already in place here, so a folder that cannot be opened or synced does not
  // make the write fail.
  if (directory.valid()) {
    calls().fsync(directory.get());
  }
  StorageSync::written();
  return true;
}

namespace {

// The writer's process id in "<name>.tmp<pid>", or nothing for any other name.
std::optional<pid_t> temporaryOwner(const std::string& fileName, const std::string& ownName) {
  const std::string prefix = ownName + ".tmp";
  // For ownName "save.plist", "save.plist.tmp123" gives 123, while "save.plist.tmp" and
  // "save.plist.tmp12x" give nothing.
  if (fileName.size() <= prefix.size() || fileName.compare(0, prefix.size(), prefix) != 0)
    return std::nullopt;
  const char* first = fileName.data() + prefix.size();
  const char* last = fileName.data() + fileName.size();
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(first, last, pid);
  // Zero and negative numbers are refused because kill takes them as process groups, not as one
  // process.
  if (error != std::errc() || end != last || pid <= 0)
    return std::nullopt;
  return pid;
}

// Signal 0 sends nothing and only checks that the process exists; EPERM means that it does but
// belongs to another user.
bool isRunning(pid_t pid) {
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

void AtomicFile::removeStaleTemporaries(const std::string& linkOrPath) {
  namespace fs = std::filesystem;
  const fs::path target(throughLinks(linkOrPath));
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string ownName = target.filename().string();
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const std::optional<pid_t> owner = temporaryOwner(name, ownName);
    // This process's own temporaries are removed although it is running, so do not call this
    // during a write to the same path.
    if (!owner || (*owner != ::getpid() && isRunning(*owner)))
      continue;
    std::error_code removeError;
    if (it->is_regular_file(removeError) && fs::remove(it->path(), removeError))
      Log::info("AtomicFile", "removed %s, left by a write that did not finish",
                Log::printable(it->path().string()).c_str());
  }
}

}  // namespace engine
