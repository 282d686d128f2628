// Settings files that other programs, damage or odd set-ups left: each is read as far as it can
// be, nothing hangs, and nothing that this version cannot use is written over.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/KeptCopies.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::readWholeFile;

// Gives each test a settings.xml of its own and collects the log from the fixture's start, so
// lines from loading count too unless a test clears them. Lines logged in a forked child stay in
// the child's memory.
class HostileSettingsTest : public ::testing::Test {
 protected:
  std::string path() const { return dir.file("settings.xml"); }
  void writeSettings(const std::string& entries) const {
    dir.write("settings.xml", "<settings>" + entries + "</settings>");
  }

  test::TempDir dir;
  test::LogCapture log;
};

// The load result of path, from a child process that is given two seconds; -1 when it hung.
int loadResultWithin(const std::string& path) {
  // Opening a pipe that nobody writes to can block for good, and a blocked child can be killed
  // where the test program could not go on.
  const pid_t child = ::fork();
  if (child == 0) {
    // Replaces the capture inherited from the parent. _exit below then ends the child without the
    // exit handlers and buffered output it also inherited.
    Log::setSink([](LogPriority, std::string_view, std::string_view) {});
    ::_exit(static_cast<int>(SettingsStore(path).loadResult()));
  }
  // 200 rounds of 10 ms make the two seconds. WNOHANG lets waitpid return at once while the child
  // still runs.
  for (int waited = 0; waited < 200; ++waited) {
    int status = 0;
    // An exit status is 0 to 255, so -1 for a hang and -2 for death by a signal cannot be mistaken
    // for a load result.
    if (::waitpid(child, &status, WNOHANG) == child)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return -1;
}

TEST_F(HostileSettingsTest, APipeOrADeviceIsUnreadableAtOnceAndNeverReplaced) {
  // One pipe serves two cases: the first moves it to settings.xml and must move it back, because
  // the second links to it.
  ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string target;  // what settings.xml is, or links to
    bool link;
  };
  const Case cases[] = {
      {"pipe", dir.file("pipe"), false},
      {"link to a pipe", dir.file("pipe"), true},
      {"link to a device", "/dev/zero", true},
  };
  for (const Case& c : cases) {
    // Takes away the link of the case before; the link's target is left alone.
    fs::remove(path());
    if (c.link)
      fs::create_symlink(c.target, path());
    else
      fs::rename(c.target, path());
    // Tried in a child first, because the store opened below is in this process, where a hang
    // would stop the whole run.
    const int result = loadResultWithin(path());
    EXPECT_EQ(result, static_cast<int>(SettingsStore::LoadResult::Unreadable)) << c.name;
    if (result == -1) {
      if (!c.link)
        fs::rename(path(), c.target);
      continue;  // it would hang here too
    }
    SettingsStore store(path());
    // Gives flush something to write, so that its failure means the write was refused.
    store.setBool("b", true);
    EXPECT_FALSE(store.flush()) << c.name;
    // symlink_status looks at the link itself, where status would follow it to the pipe or device.
    EXPECT_EQ(fs::symlink_status(path()).type(),
              c.link ? fs::file_type::symlink : fs::file_type::fifo)
        << c.name;
    if (!c.link)
      fs::rename(path(), c.target);
  }
}

TEST_F(HostileSettingsTest, AnIntZeroOrOneReadsAsABool) {
  writeSettings(
      "<int key=\"one\" value=\"1\"/><int key=\"zero\" value=\"0\"/><int key=\"two\" "
      "value=\"2\"/>");
  const SettingsStore store(path());
  // one and zero are read with the opposite fallback, so their results can only come from the
  // file.
  EXPECT_TRUE(store.getBool("one", false));
  EXPECT_FALSE(store.getBool("zero", true));
  EXPECT_TRUE(store.getBool("two", true));
}

struct UnusableCase {
  const char* name;
  const char* entry;  // stored under the key "k"
  bool asBool;        // read with getBool (true) or getInt (false)
};

// The type has to fit as well as the text: the string "true" is no bool, and a bool is no int.
// Twenty digits are beyond the range of int.
const UnusableCase kUnusable[] = {
    {"WordForAnInt", "<string key=\"k\" value=\"strong\"/>", false},
    {"TwentyDigits", "<int key=\"k\" value=\"12345678901234567890\"/>", false},
    {"Exponent", "<int key=\"k\" value=\"1e20\"/>", false},
    {"Empty", "<int key=\"k\" value=\"\"/>", false},
    {"BoolForAnInt", "<bool key=\"k\" value=\"true\"/>", false},
    {"WordForABool", "<bool key=\"k\" value=\"yes\"/>", true},
    {"StringForABool", "<string key=\"k\" value=\"true\"/>", true},
};

class UnusableValueTest : public HostileSettingsTest,
                          public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableValueTest, IsLoggedReadAsTheFallbackAndKeptInTheFile) {
  writeSettings(std::string(GetParam().entry) + "<int key=\"other\" value=\"3\"/>");
  {
    SettingsStore store(path());
    // Drops whatever loading logged, so that the count below is for the reads and the set alone.
    log.lines.clear();
    if (GetParam().asBool) {
      EXPECT_FALSE(store.getBool("k", false));
      // Read twice on purpose: the same entry may be logged only once.
      EXPECT_FALSE(store.getBool("k", false));
      // Storing the fallback that was just read must not count as a new choice, or the entry in
      // the file would be lost.
      store.setBool("k", false);
    } else {
      EXPECT_EQ(store.getInt("k", 4), 4);
      EXPECT_EQ(store.getInt("k", 4), 4);
      store.setInt("k", 4);
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(" of k "), std::string::npos) << log.lines[0];
    // A real change, so that flush rewrites the file and the unusable entry has to survive that.
    store.setInt("other", 5);
    ASSERT_TRUE(store.flush());
  }
  const std::string text = readWholeFile(path());
  const std::string entry = GetParam().entry;
  // The last two characters, the closing />, are left out of the comparison, so the writer may put
  // a space before them.
  EXPECT_NE(text.find(entry.substr(0, entry.size() - 2)), std::string::npos) << text;
  // A value the player chose replaces it.
  {
    SettingsStore store(path());
    if (GetParam().asBool)
      store.setBool("k", true);
    else
      store.setInt("k", 1);
    ASSERT_TRUE(store.flush());
  }
  const SettingsStore reread(path());
  // 1 stands for both kinds: true converted to int, or the number stored above.
  EXPECT_EQ(GetParam().asBool ? int{reread.getBool("k", false)} : reread.getInt("k", 0), 1);
}

// The case names become part of the test names, where gtest takes no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Values, UnusableValueTest, ::testing::ValuesIn(kUnusable),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(HostileSettingsTest, AValueTheReaderRejectsStaysUntilAnotherIsSet) {
  writeSettings("<int key=\"type\" value=\"7\"/>");
  {
    SettingsStore store(path());
    EXPECT_EQ(store.getInt("type", 0), 7);
    // Tells the store that the caller could not use the stored 7 and took 0 instead. Setting 0
    // afterwards is then no change, and 7 stays in the file; the bool makes flush write.
    store.keepUnusedInt("type", 0);
    store.setInt("type", 0);
    store.setBool("b", true);
    ASSERT_TRUE(store.flush());
  }
  EXPECT_EQ(SettingsStore(path()).getInt("type", -1), 7);
}

// One entry has no key. In the two with hex="true" the value 61 is a whole byte, so the key is at
// fault: zz has no hex digits and 616 has an odd number of them.
const char* const kBadEntries[] = {
    "<bool value=\"true\"/>",
    "<string key=\"a\" value=\"6\" hex=\"1\"/>",
    "<string key=\"zz\" value=\"61\" hex=\"true\"/>",
    "<string key=\"616\" value=\"61\" hex=\"true\"/>",
};

class BadEntryTest : public HostileSettingsTest,
                     public ::testing::WithParamInterface<const char*> {};

TEST_P(BadEntryTest, IsSkippedWithALogLineAndTheRestKept) {
  const std::string text = std::string("<settings><int key=\"n\" value=\"3\"/>") + GetParam() +
                           "<string key=\"s\" value=\"kept\"/></settings>";
  dir.write("settings.xml", text);
  SettingsStore store(path());
  EXPECT_EQ(store.loadResult(), SettingsStore::LoadResult::Loaded);
  EXPECT_EQ(store.getInt("n", 0), 3);
  EXPECT_EQ(store.getString("s"), "kept");
  EXPECT_FALSE(store.contains("a"));
  EXPECT_EQ(log.lines.size(), 1u);
  // The file with the skipped entry is kept aside before the first write.
  store.setInt("n", 4);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(readWholeFile(path() + ".corrupt"), text);
  EXPECT_EQ(SettingsStore(path()).getInt("n", 0), 4);
  // The damaged text is already set aside, so a second save must not make another copy, which
  // would be named .corrupt1.
  store.setInt("n", 5);
  ASSERT_TRUE(store.flush());
  EXPECT_FALSE(fs::exists(path() + ".corrupt1"));
}

INSTANTIATE_TEST_SUITE_P(Entries, BadEntryTest, ::testing::ValuesIn(kBadEntries));

TEST_F(HostileSettingsTest, AFullRingOfCopiesGivesUpItsOldestAndSavesGoOn) {
  const auto now = fs::file_time_type::clock::now();
  // Copy 0 has no number in its name, the next is .corrupt1. kCount has to be above 3 for the
  // oldest copy to exist.
  for (int index = 0; index < KeptCopies::kCount; ++index) {
    const std::string name = "settings.xml.corrupt" + (index ? std::to_string(index) : "");
    dir.write(name, "copy " + std::to_string(index));
    // Copy 3 is the oldest.
    fs::last_write_time(dir.file(name), now - std::chrono::hours(index == 3 ? 50 : 10 - index));
  }
  dir.write("settings.xml", "<damaged");
  SettingsStore store(path());
  store.setInt("n", 1);
  ASSERT_TRUE(store.flush());
  // Age decides, not number: copy 3 is 50 hours old and gives way, while copy 0 is 10 hours old
  // and copy 2 is 8.
  EXPECT_EQ(readWholeFile(path() + ".corrupt3"), "<damaged");
  EXPECT_EQ(readWholeFile(path() + ".corrupt2"), "copy 2");
  // The ring's numbers end at kCount - 1, so this name would mean that it had grown.
  EXPECT_FALSE(fs::exists(path() + ".corrupt" + std::to_string(KeptCopies::kCount)));
  EXPECT_EQ(SettingsStore(path()).getInt("n", 0), 1);
}

TEST_F(HostileSettingsTest, ALinkedFileIsWrittenThroughAndTheLinkStays) {
  struct Case {
    const char* name;
    std::string target;  // as the link holds it
    std::string file;    // where it points
  };
  fs::create_directories(dir.file("elsewhere"));
  // A relative target counts from the folder of the link, not from the working directory.
  const Case cases[] = {
      {"absolute", dir.file("elsewhere/real.xml"), dir.file("elsewhere/real.xml")},
      {"relative", "elsewhere/real2.xml", dir.file("elsewhere/real2.xml")},
  };
  for (const Case& c : cases) {
    fs::remove(path());
    fs::create_symlink(c.target, path());
    // dir.write takes names within the temporary folder, so the full path is cut down to one such
    // as elsewhere/real.xml.
    dir.write(fs::relative(c.file, dir.path()).string(),
              "<settings><int key=\"n\" value=\"1\"/></settings>");
    SettingsStore store(path());
    EXPECT_EQ(store.getInt("n", 0), 1) << c.name;
    store.setInt("n", 2);
    ASSERT_TRUE(store.flush()) << c.name;
    EXPECT_TRUE(fs::is_symlink(path())) << c.name;
    // Read by both names: the new value has to be in the target itself and still be reached
    // through the link.
    EXPECT_EQ(SettingsStore(c.file).getInt("n", 0), 2) << c.name;
    EXPECT_EQ(SettingsStore(path()).getInt("n", 0), 2) << c.name;
  }
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(HostileSettingsTest, LinksInALoopAreUnreadableAndAWriteReplacesThemWithALogLine) {
  // The link names itself, so following it never ends at a file.
  fs::create_symlink("settings.xml", path());
  SettingsStore store(path());
  EXPECT_EQ(store.loadResult(), SettingsStore::LoadResult::Unreadable);
  log.lines.clear();
  // Calls the writer directly, so the result does not depend on what the store permits after an
  // unreadable load.
  EXPECT_TRUE(AtomicFile::write(path(), "<settings/>"));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(fs::is_symlink(path()));
}

// Under a file-size limit the write fails and is logged; the process lives and the old file stays.
TEST_F(HostileSettingsTest, AWritePastTheFileSizeLimitFailsWithoutEndingTheGame) {
  dir.write("settings.xml", "<settings><int key=\"n\" value=\"1\"/></settings>");
  // The limit holds for a whole process, and a lowered hard limit cannot normally be raised again,
  // so only a child gets it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log::setSink([](LogPriority, std::string_view, std::string_view) {});
    // 4096 bytes are too few for the 10000 characters below. Going past the limit raises SIGXFSZ,
    // which by default ends the process.
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    SettingsStore store(path());
    store.setString("big", std::string(10000, 'x'));
    ::_exit(store.flush() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  // The child exits with 0 when flush failed, which is the outcome wanted here.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(SettingsStore(path()).getInt("n", 0), 1);
}

TEST_F(HostileSettingsTest, StoredTextGoesIntoTheLogEscaped) {
  // &#27; is the escape character, which starts terminal control sequences; written raw, stored
  // text could change the terminal that shows the log.
  writeSettings("<bool key=\"k&#27;[31m\" value=\"&#27;[2Jx\"/>");
  SettingsStore store(path());
  store.getBool("k\x1b[31m", false);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].find('\x1b'), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("\\x1b[2Jx"), std::string::npos) << log.lines[0];
}

TEST(LogPrintableTest, WritesEveryByteOutsidePrintableAsciiAsHex) {
  EXPECT_EQ(Log::printable("plain /path.xml"), "plain /path.xml");
  // The length keeps the zero byte in the string. Escaping goes byte by byte, so the two bytes of
  // one UTF-8 letter come out as \xc3\xa4.
  EXPECT_EQ(Log::printable(std::string("a\0\x1b\x7f\xc3\xa4", 6)), "a\\x00\\x1b\\x7f\\xc3\\xa4");
}

}  // namespace
}  // namespace engine
