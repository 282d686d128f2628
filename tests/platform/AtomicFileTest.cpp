/*
 * Checks the order of system calls behind an atomic file write and the clean-up after each step
 * that can fail. RecordingCalls puts its own table of calls into AtomicFile while it lives, notes
 * each call and passes it on, so real files in a temporary folder change as well. The tests
 * compare the notes with the expected sequence, then look at what is left on disk.
 */
#include "engine/platform/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempDir.h"

namespace engine {
namespace {

// Passes every call on to the system and notes it as "<call> <file name>", file descriptors
// named after the file they were opened on. The call named in failing fails instead.
class RecordingCalls {
 public:
  // AtomicFile keeps a pointer to calls_, and the lambdas hold this, so the object must stay where
  // it is while installed; that is why copying is deleted.
  explicit RecordingCalls(std::string failing = {}) : failing_(std::move(failing)) {
    const AtomicFile::Calls& system = AtomicFile::systemCalls();
    calls_.open = [this, &system](const char* path, int flags, mode_t mode) {
      if (fails("open"))
        return -1;
      const int fd = system.open(path, flags, mode);
      // Later calls get only the descriptor, so its name is kept here. The system may hand out a
      // closed number again, as for the folder after the temporary, and the new name then replaces
      // the old one.
      names_[fd] = std::filesystem::path(path).filename().string();
      note("open", names_[fd]);
      return fd;
    };
    calls_.write = [this, &system](int fd, const void* bytes, std::size_t size) -> ssize_t {
      if (fails("write"))
        return -1;
      note("write", names_[fd]);
      return system.write(fd, bytes, size);
    };
    calls_.fsync = [this, &system](int fd) {
      if (fails("fsync"))
        return -1;
      note("fsync", names_[fd]);
      return system.fsync(fd);
    };
    calls_.close = [this, &system](int fd) {
      // Closes for real even when a failure is to be reported, or the test would leak the
      // descriptor.
      const int result = system.close(fd);
      if (fails("close"))
        return -1;
      note("close", names_[fd]);
      return result;
    };
    calls_.rename = [this, &system](const char* from, const char* to) {
      if (fails("rename"))
        return -1;
      note("rename", std::filesystem::path(from).filename().string() + " " +
                         std::filesystem::path(to).filename().string());
      return system.rename(from, to);
    };
    calls_.unlink = [this, &system](const char* path) {
      note("unlink", std::filesystem::path(path).filename().string());
      return system.unlink(path);
    };
    AtomicFile::setCalls(&calls_);
  }
  ~RecordingCalls() { AtomicFile::setCalls(nullptr); }
  RecordingCalls(const RecordingCalls&) = delete;
  RecordingCalls& operator=(const RecordingCalls&) = delete;

  const std::vector<std::string>& calls() const { return noted_; }

 private:
  bool fails(const std::string& call) {
    // An empty failing_ matches no call, so a recorder made without an argument only records.
    if (call != failing_)
      return false;
    failing_.clear();  // only the first such call, so that the clean-up can run
    noted_.push_back(call + " fails");
    errno = EIO;
    return true;
  }
  void note(const std::string& call, const std::string& name) {
    noted_.push_back(call + " " + name);
  }

  std::string failing_;
  AtomicFile::Calls calls_;
  std::map<int, std::string> names_;
  std::vector<std::string> noted_;
};

class AtomicFileTest : public ::testing::Test {
 protected:
  std::string path() const { return dir.file("settings.xml"); }
  // Has to match the name AtomicFile builds: process 42 writes settings.xml.tmp42.
  std::string temporary() const { return "settings.xml.tmp" + std::to_string(::getpid()); }
  std::string folder() const { return dir.path().filename().string(); }

  test::TempDir dir;
};

TEST_F(AtomicFileTest, AFlushWritesATemporarySyncsAndClosesItRenamesItAndSyncsTheFolder) {
  SettingsStore store(path());
  store.setInt("round", 7);
  // Created after setInt, so that the notes hold the calls of the flush alone.
  RecordingCalls recorded;
  ASSERT_TRUE(store.flush());
  // The data is synced before the rename, so that after a crash the final name cannot point to
  // unwritten content; syncing the folder then makes the rename itself last.
  const std::vector<std::string> expected = {
      "open " + temporary(),
      "write " + temporary(),
      "fsync " + temporary(),
      "close " + temporary(),
      "rename " + temporary() + " settings.xml",
      "open " + folder(),
      "fsync " + folder(),
      "close " + folder(),
  };
  EXPECT_EQ(recorded.calls(), expected);
  EXPECT_EQ(SettingsStore(path()).getInt("round", 0), 7);
}

TEST_F(AtomicFileTest, AFailedStepLeavesTheOldFileAndNoTemporary) {
  ASSERT_TRUE(AtomicFile::write(path(), "old"));
  struct Case {
    std::string failing;
    std::vector<std::string> calls;  // after the failure
  };
  // The clean-up depends on how far the write got: a failed open leaves nothing to undo, after a
  // failed write or fsync the descriptor is still open, and after close, even a failed one, it
  // must not be closed again.
  const Case cases[] = {
      {"open", {}},
      {"write", {"close " + temporary(), "unlink " + temporary()}},
      {"fsync", {"close " + temporary(), "unlink " + temporary()}},
      {"close", {"unlink " + temporary()}},
      {"rename", {"unlink " + temporary()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    test::LogCapture log;
    RecordingCalls recorded(c.failing);
    EXPECT_FALSE(AtomicFile::write(path(), "new"));
    const std::vector<std::string>& calls = recorded.calls();
    // The steps before the failure differ from case to case, so only the notes after it are
    // compared.
    const auto failure = std::find(calls.begin(), calls.end(), c.failing + " fails");
    ASSERT_NE(failure, calls.end());
    EXPECT_EQ(std::vector<std::string>(failure + 1, calls.end()), c.calls);
    EXPECT_EQ(dir.read("settings.xml"), "old");
    EXPECT_FALSE(std::filesystem::exists(dir.file(temporary())));
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

}  // namespace
}  // namespace engine
