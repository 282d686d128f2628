/*
 * Checks a key and value store kept in one XML file: values are set in memory, reach the disk on
 * flush, and are read back by a second store opened on the same path. Loading reports a result,
 * and the tests pin what it means for later reads and flushes: a damaged file is kept aside, an
 * unreadable path is left alone. The last part forks real processes and kills them, to show that a
 * flush replaces the file as a whole and that loading clears up after dead writers.
 */
#include "engine/platform/SettingsStore.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <gtest/gtest.h>

#include "tests/platform/LogCapture.h"
#include "tests/platform/TempDir.h"

namespace engine {
namespace {

using test::readWholeFile;

// GoogleTest builds a new fixture object for each test, so each works in a TempDir of its own.
class SettingsStoreTest : public ::testing::Test {
 protected:
  std::string path() const { return dir.file("settings.xml"); }

  test::TempDir dir;
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefault) {
  SettingsStore store(path());
  EXPECT_TRUE(store.getBool("isHaveSaveData", true));
  EXPECT_FALSE(store.getBool("isHaveSaveData", false));
  EXPECT_EQ(store.getInt("vdpqdgzntzvkvtgrnlchezyz_0", 2), 2);
  EXPECT_EQ(store.getString("y46tmyoiha202kx21ifhzt", "none"), "none");
  EXPECT_EQ(store.getString("y46tmyoiha202kx21ifhzt"), "");
  // Asking for a key with a default does not create it.
  EXPECT_FALSE(store.contains("isHaveSaveData"));
}

TEST_F(SettingsStoreTest, ValuesSurviveAFlushAndAReload) {
  // Among the strings are things XML cannot carry as they are: control bytes, a nul, invalid UTF-8
  // and carriage returns. The explicit length of 10 is needed, as a plain literal would end at the
  // nul.
  const std::string strings[] = {
      "",
      "12,3,4;5,6,7",
      "  padded  ",
      "<tag attr=\"x\">&amp;'",
      "line\nfeed\r\nand\ttab\r",
      "\xE4\xB8\xAD\xE6\x96\x87",
      std::string("nul\0inside", 10),
      "bell\x07 escape\x1b",
      "bad utf8 \xff\xfe\xc3",
  };
  const int integers[] = {
      0, 1, -1, 2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  const std::string keys[] = {"plain",    "with space", "q\"uote<&>", "vdpqdgzntzvkvtgrnlchezyz_5",
                              "\xC3\xA4", "ctl\x01"};
  {
    // The block ends the first store before the second is opened, so what is read back comes from
    // the file alone.
    SettingsStore store(path());
    for (std::size_t i = 0; i < std::size(strings); ++i) {
      store.setString("s" + std::to_string(i), strings[i]);
    }
    for (std::size_t i = 0; i < std::size(integers); ++i) {
      store.setInt("i" + std::to_string(i), integers[i]);
    }
    for (std::size_t i = 0; i < std::size(keys); ++i) {
      store.setBool(keys[i], i % 2 == 0);
    }
    ASSERT_TRUE(store.flush());
  }
  SettingsStore reloaded(path());
  EXPECT_EQ(reloaded.loadResult(), SettingsStore::LoadResult::Loaded);
  for (std::size_t i = 0; i < std::size(strings); ++i) {
    EXPECT_EQ(reloaded.getString("s" + std::to_string(i), "?"), strings[i]) << i;
  }
  for (std::size_t i = 0; i < std::size(integers); ++i) {
    EXPECT_EQ(reloaded.getInt("i" + std::to_string(i), 42), integers[i]) << i;
  }
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    // Each default differs from the stored value, here by being its opposite, so a lost key cannot
    // pass as a correct read.
    EXPECT_EQ(reloaded.getBool(keys[i], i % 2 != 0), i % 2 == 0) << keys[i];
  }
}

TEST_F(SettingsStoreTest, SetWithoutFlushStaysInMemory) {
  SettingsStore store(path());
  store.setBool("a", true);
  EXPECT_TRUE(store.getBool("a", false));
  EXPECT_FALSE(std::filesystem::exists(path()));
  EXPECT_FALSE(SettingsStore(path()).getBool("a", false));
}

TEST_F(SettingsStoreTest, AStoreFromTextReadsAndWritesWhatTheFileWouldHold) {
  {
    SettingsStore store(path());
    store.setInt("n", 5);
    store.setString("ctl", "bell\x07");
    ASSERT_TRUE(store.flush());
  }
  const std::string fileText = readWholeFile(path());
  SettingsStore fromText = SettingsStore::fromText(fileText);
  EXPECT_EQ(fromText.loadResult(), SettingsStore::LoadResult::Loaded);
  EXPECT_EQ(fromText.getInt("n", 0), 5);
  EXPECT_EQ(fromText.getString("ctl"), "bell\x07");
  EXPECT_EQ(fromText.text(), fileText);
  // Without a file a flush only keeps the text.
  fromText.setInt("n", 6);
  EXPECT_TRUE(fromText.flush());
  EXPECT_EQ(fromText.filePath(), "");
  EXPECT_EQ(SettingsStore::fromText(fromText.text()).getInt("n", 0), 6);
  EXPECT_EQ(readWholeFile(path()), fileText);

  test::LogCapture capture;
  const SettingsStore corrupt = SettingsStore::fromText("<settings><int key=");
  EXPECT_EQ(corrupt.loadResult(), SettingsStore::LoadResult::Corrupt);
  EXPECT_FALSE(corrupt.contains("n"));
  EXPECT_EQ(capture.lines.size(), 1u);
}

TEST_F(SettingsStoreTest, AValueOfAnotherKindReadsAsTheDefault) {
  test::LogCapture logged;
  SettingsStore store(path());
  store.setInt("n", 5);
  store.setString("s", "true");
  store.setBool("b", true);
  EXPECT_FALSE(store.getBool("n", false));
  EXPECT_FALSE(store.getBool("s", false));
  EXPECT_EQ(store.getInt("b", 7), 7);
  EXPECT_EQ(store.getString("n", "d"), "d");
  // Setting replaces the kind as well as the value: n was an integer, and afterwards getInt gives
  // its default.
  store.setBool("n", true);
  EXPECT_EQ(store.getInt("n", 9), 9);
  EXPECT_TRUE(store.getBool("n", false));
}

TEST_F(SettingsStoreTest, FlushCreatesTheMissingFolder) {
  SettingsStore store(dir.file("first/run/settings.xml"));
  store.setInt("k", 3);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(SettingsStore(dir.file("first/run/settings.xml")).getInt("k", 0), 3);
}

TEST_F(SettingsStoreTest, MissingFileIsEmptyWithOneLogLine) {
  test::LogCapture capture;
  SettingsStore store(path());
  EXPECT_EQ(store.loadResult(), SettingsStore::LoadResult::Missing);
  EXPECT_EQ(capture.lines.size(), 1u);
}

TEST_F(SettingsStoreTest, CorruptFileIsEmptyAndKeptAside) {
  // An empty file counts as corrupt, not missing. The third text breaks off after a complete entry
  // and the fourth has the wrong root element; in neither may "a" show up.
  const std::string cases[] = {
      "",
      "garbage \x01\x02",
      "<?xml version=\"1.0\"?><settings><bool key=\"a\" value=\"true\"/>",
      "<other><bool key=\"a\" value=\"true\"/></other>",
  };
  for (const std::string& text : cases) {
    dir.write("settings.xml", text);
    // With the copy of the previous round still there, this one would be saved as .corrupt1 and
    // the comparison below would read the old text.
    std::filesystem::remove(path() + ".corrupt");
    test::LogCapture capture;
    SettingsStore store(path());
    EXPECT_EQ(store.loadResult(), SettingsStore::LoadResult::Corrupt) << text;
    EXPECT_FALSE(store.contains("a")) << text;
    EXPECT_EQ(capture.lines.size(), 1u) << text;
    store.setBool("b", true);
    ASSERT_TRUE(store.flush()) << text;
    EXPECT_EQ(readWholeFile(path() + ".corrupt"), text);
    EXPECT_TRUE(SettingsStore(path()).getBool("b", false)) << text;
  }
}

TEST_F(SettingsStoreTest, ALaterCorruptFileDoesNotReplaceTheCopyKeptBefore) {
  const std::string damaged[] = {"first <damage", "second <damage", "third <damage"};
  // Each round puts damage over whatever the previous flush wrote; the kept copies get the
  // suffixes .corrupt, .corrupt1 and .corrupt2 in turn.
  for (const std::string& text : damaged) {
    dir.write("settings.xml", text);
    test::LogCapture quiet;
    SettingsStore store(path());
    store.setBool("b", true);
    ASSERT_TRUE(store.flush()) << text;
  }
  EXPECT_EQ(readWholeFile(path() + ".corrupt"), damaged[0]);
  EXPECT_EQ(readWholeFile(path() + ".corrupt1"), damaged[1]);
  EXPECT_EQ(readWholeFile(path() + ".corrupt2"), damaged[2]);
  EXPECT_TRUE(SettingsStore(path()).getBool("b", false));
}

TEST_F(SettingsStoreTest, AnUnreadablePathIsNeverOverwritten) {
  // A directory in place of the file exists but cannot be read as one. Nothing is known about its
  // content, so flush must fail instead of replacing it.
  std::filesystem::create_directories(path());
  test::LogCapture capture;
  SettingsStore store(path());
  EXPECT_EQ(store.loadResult(), SettingsStore::LoadResult::Unreadable);
  store.setBool("b", true);
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(std::filesystem::is_directory(path()));
  EXPECT_EQ(capture.lines.size(), 2u);
}

TEST_F(SettingsStoreTest, EntriesOfUnknownKindsAreKept) {
  dir.write(
      "settings.xml",
      "<settings><float key=\"volume\" value=\"0.5\"/><int key=\"n\" value=\"1\"/></settings>");
  {
    SettingsStore store(path());
    EXPECT_EQ(store.getInt("volume", -1), -1);
    store.setInt("n", 2);
    ASSERT_TRUE(store.flush());
  }
  // The search stops before the end of the tag, so the spacing ahead of "/>" may change.
  EXPECT_NE(readWholeFile(path()).find("<float key=\"volume\" value=\"0.5\""), std::string::npos);
  EXPECT_EQ(SettingsStore(path()).getInt("n", 0), 2);
}

// Damaged copies of a good file load as some store or as a corrupt one, never crash (run under
// ASan).
TEST_F(SettingsStoreTest, DamagedFilesNeverCrash) {
  {
    SettingsStore store(path());
    store.setBool("isHaveSaveData", true);
    store.setInt("vdpqdgzntzvkvtgrnlchezyz_0", 2);
    // The length of 6 takes in the literal's closing nul, so the value holds a control byte,
    // markup and a nul.
    store.setString("y46tmyoiha202kx21ifhzt", std::string("a\x01<b>", 6));
    ASSERT_TRUE(store.flush());
  }
  const std::string good = readWholeFile(path());
  std::mt19937 random(11);
  const char bytes[] = "<>/&;\"'=x0-.\n\x00\xff";
  for (int round = 0; round < 500; ++round) {
    std::string damaged = good;
    const std::size_t at = random() % damaged.size();
    if (random() % 2 == 0) {
      damaged[at] = bytes[random() % (sizeof bytes - 1)];
    } else {
      damaged.erase(at, 1 + random() % 6);
    }
    dir.write("settings.xml", damaged);
    test::LogCapture quiet;
    SettingsStore store(path());
    // The file is there and readable, so Missing and Unreadable would be wrong answers.
    EXPECT_TRUE(store.loadResult() == SettingsStore::LoadResult::Loaded ||
                store.loadResult() == SettingsStore::LoadResult::Corrupt);
    store.getString("y46tmyoiha202kx21ifhzt");
  }
}

// Every write stores a generation number and a payload derived from it; a reader must see a
// matching pair, whenever the writer died.
std::string payloadFor(int generation) {
  // Neighbouring generations differ in both letter and length, so a mix of two writes is noticed:
  // generation 100 gives 20003 times 'w' (100 % 97 = 3, 100 % 26 = 22).
  return std::string(20000 + generation % 97, static_cast<char>('a' + generation % 26));
}

// Reports each generation through the pipe once its flush has returned.
[[noreturn]] void writeForever(const std::string& path, int reportFd) {
  SettingsStore store(path);
  // Counting goes on from the stored generation, so the numbers keep rising across the killed
  // writers.
  for (int generation = store.getInt("generation", 0) + 1;; ++generation) {
    store.setInt("generation", generation);
    store.setString("payload", payloadFor(generation));
    store.flush();
    // A pipe write this small is atomic, so a kill leaves a whole report or none. _exit skips the
    // exit handlers and buffers inherited from the test process.
    if (::write(reportFd, &generation, sizeof generation) != sizeof generation) {
      ::_exit(1);
    }
  }
}

// The writer is let finish 0 to 2 flushes, then killed at a random moment of the next one. The
// length of one flush is learnt from the writer's own reports, so the kills spread over the
// whole write (temporary file, fsync, rename) on a fast or a slow disk alike. The file must then
// hold the last reported generation or the one that was being written, never anything else.
TEST_F(SettingsStoreTest, AKillDuringAWriteLeavesTheOldOrTheNewFile) {
  using Clock = std::chrono::steady_clock;
  std::mt19937 random(20240611);
  test::LogCapture quiet;
  // A first guess, used until two reports in one round have been timed; the measured length then
  // carries over to later rounds.
  Clock::duration flushLength = std::chrono::milliseconds(1);
  int stored = 0;
  for (int round = 0; round < 40; ++round) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      writeForever(path(), report[1]);
    }
    ::close(report[1]);
    // If no report arrives, the generation found in the last round is still the newest one known.
    int reported = stored;
    Clock::time_point previous{};
    const int flushesBefore = static_cast<int>(random() % 3);
    for (int i = 0; i < flushesBefore; ++i) {
      ASSERT_EQ(::read(report[0], &reported, sizeof reported),
                static_cast<ssize_t>(sizeof reported));
      const Clock::time_point now = Clock::now();
      // The first report also covers starting the process and loading the file, so just the gap
      // between two reports counts as a flush.
      if (i > 0) {
        flushLength = now - previous;
      }
      previous = now;
    }
    std::uniform_int_distribution<Clock::rep> delay(0, flushLength.count());
    std::this_thread::sleep_for(Clock::duration(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // The wait must come before the store is opened: until it is reaped, a killed child still
    // counts as an existing process, and its temporary would look in use.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself in round " << round;
    // Reports may still lie in the pipe. With both write ends closed, by the parent's close and
    // the child's death, the read returns 0 after the last one instead of blocking.
    for (int value = 0;
         ::read(report[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);) {
      reported = value;
    }
    ::close(report[0]);

    SettingsStore store(path());
    EXPECT_FALSE(std::filesystem::exists(path() + ".tmp" + std::to_string(child)))
        << "the killed writer's temporary is still there in round " << round;
    // No file is fine as long as no flush was reported, when the kill came before the first
    // rename.
    if (store.loadResult() == SettingsStore::LoadResult::Missing) {
      EXPECT_EQ(reported, 0) << "file vanished in round " << round;
      continue;
    }
    ASSERT_EQ(store.loadResult(), SettingsStore::LoadResult::Loaded) << "round " << round;
    const int generation = store.getInt("generation", -1);
    // The kill can fall between the rename and the report. With 2 reported last, the file holds 2
    // or, in that case, 3.
    EXPECT_TRUE(generation == reported || generation == reported + 1)
        << "round " << round << ": generation " << generation << ", last reported " << reported;
    EXPECT_EQ(store.getString("payload"), payloadFor(generation)) << "round " << round;
    // The next writer counts on from what the file holds, reported or not.
    stored = generation;
  }
}

// A writer killed during a flush left its temporary behind for good; loading removes the
// temporaries of this file whose writer no longer runs, and nothing else.
TEST_F(SettingsStoreTest, LoadRemovesTheTemporariesOfKilledWriters) {
  // A child that has ended and been reaped leaves a process id that no longer names a running
  // process.
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0)
    ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  struct Case {
    std::string name;
    bool removed;
  };
  const std::vector<Case> cases = {
      {"settings.xml.tmp" + std::to_string(gone), true},        // writer ended
      {"settings.xml.tmp" + std::to_string(::getpid()), true},  // this process: none in flight
      {"settings.xml.tmp1", false},                             // a running process
      {"settings.xml.tmp", false},                              // no process id
      {"settings.xml.tmp12x", false},                           // not a process id
      {"other.xml.tmp" + std::to_string(gone), false},          // another file's
      {"settings.xml.corrupt", false},                          // kept on purpose
  };
  // The listed files get the same broken text, so the name alone decides what is removed.
  for (const Case& c : cases)
    dir.write(c.name, "<settings");
  dir.write("settings.xml", "<settings><int key=\"a\" value=\"1\" /></settings>");

  test::LogCapture log;
  SettingsStore store(path());
  EXPECT_EQ(store.getInt("a", 0), 1);
  for (const Case& c : cases)
    EXPECT_EQ(std::filesystem::exists(dir.file(c.name)), !c.removed) << c.name;
  // One line for each of the two files removed; the ones kept are not mentioned.
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const std::string& line) { return line.find(".tmp") != line.npos; }),
            2);
}

}  // namespace
}  // namespace engine
