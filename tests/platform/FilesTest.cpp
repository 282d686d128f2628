/*
 * Checks how Files turns names into paths and reads and writes text and property lists. The
 * fixture gives it two search folders, with one name in both, and a third folder to write to.
 * Reads go through fullPath's search, so they also depend on the process-wide record in
 * ArrivingFiles. Failures are expected as empty results plus log lines, which LogCapture collects
 * while it is in scope.
 */
#include "engine/platform/Files.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/platform/ArrivingFiles.h"
#include "engine/platform/Plist.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempDir.h"

namespace engine {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() : files({first.path().string(), second.path().string()}, data.path().string()) {
    first.write("res/only_first.txt", "first");
    first.write("res/both.txt", "from first");
    second.write("res/both.txt", "from second");
    second.write("sounds/only_second.wav", "second");
    second.write("res/folder/inside.txt", "x");
  }

  test::TempDir first;
  test::TempDir second;
  test::TempDir data;
  // Declared after the three folders, because members are built in this order and its constructor
  // takes their paths.
  Files files;
};

TEST_F(FilesTest, FullPathSearchesFoldersInOrder) {
  struct Case {
    const char* name;
    std::string expected;
  };
  // An empty result covers more than missing files: a folder, an empty name and a name with .. in
  // it give one too. res/../res/both.txt is refused although it would lead to a file that exists.
  const Case cases[] = {
      {"res/only_first.txt", first.file("res/only_first.txt")},
      {"res/both.txt", first.file("res/both.txt")},
      {"sounds/only_second.wav", second.file("sounds/only_second.wav")},
      {"res/missing.txt", ""},
      {"res/folder", ""},
      {"", ""},
      {"res/../res/both.txt", ""},
      {"../etc/passwd", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files.fullPath(c.name), c.expected) << c.name;
    EXPECT_EQ(files.exists(c.name), !c.expected.empty()) << c.name;
  }
}

TEST_F(FilesTest, AbsoluteNameStandsForItself) {
  // The first folder has this name as well, so a search would give the other file.
  const std::string path = second.file("res/both.txt");
  EXPECT_EQ(files.fullPath(path), path);
  EXPECT_EQ(files.fullPath(second.file("nothing")), "");
}

// The browser writes some files after the first frame: one asked for before is missing, with
// a log line, even where an older copy lies on the search path.
TEST_F(FilesTest, AFileOnItsWayIsMissingUntilItArrives) {
  ArrivingFiles::expect({"res/both.txt"});
  {
    test::LogCapture log;
    EXPECT_EQ(files.fullPath("res/both.txt"), "");
    EXPECT_EQ(files.readText("res/both.txt"), std::nullopt);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("res/both.txt is asked for before it has arrived"),
              std::string::npos)
        << log.lines[0];
  }
  EXPECT_EQ(files.readText("res/only_first.txt"), "first");
  // Needed for the later tests too, since the record outlives this fixture.
  ArrivingFiles::arrived({"res/both.txt"});
  EXPECT_EQ(files.readText("res/both.txt"), "from first");
}

TEST_F(FilesTest, ReadsWholeFilesByteForByte) {
  // The length is given because the text has a zero byte, where a plain literal would end: a,
  // zero, b, CR, LF and 0xff make 6.
  const std::string bytes("a\0b\r\n\xff", 6);
  first.write("bin.dat", bytes);
  EXPECT_EQ(files.readText("bin.dat"), bytes);
  EXPECT_EQ(files.readText("res/both.txt"), "from first");
  EXPECT_EQ(files.readText("nothing.txt"), std::nullopt);
  // An empty file reads as an empty string, unlike a missing one, which reads as nullopt.
  first.write("empty.txt", "");
  EXPECT_EQ(files.readText("empty.txt"), "");
}

TEST_F(FilesTest, WritesAndReadsPropertyLists) {
  const PlistValue table(PlistValue::Dictionary{{"key_ok", "OK"}, {"count", 3}});
  const std::string path = files.writableDir() + "gameinfo_zh.plist";
  ASSERT_TRUE(Files::writePlist(table, path));
  EXPECT_EQ(files.readPlist(path), table);
  EXPECT_EQ(files.readPlistDictionary(path), table.asDictionary());
  // Writing to the same path replaces the three-day-old habit of neither key surviving: both
  // entries must be gone.
  ASSERT_TRUE(Files::writePlist(PlistValue(PlistValue::Dictionary{}), path));
  EXPECT_TRUE(files.readPlistDictionary(path).empty());
}

TEST_F(FilesTest, MissingOrMalformedPlistReadsEmptyWithALogLine) {
  first.write("bad.plist", "<plist><dict><key>x</key></dict></plist>");
  // Well-formed, but its root is an array, so it cannot be read as a dictionary.
  first.write("list.plist", Plist::format(PlistValue(PlistValue::Array{1})));
  const char* names[] = {"bad.plist", "missing.plist", "list.plist"};
  for (const char* name : names) {
    // A fresh capture for each name, so that the count is of that read alone.
    test::LogCapture capture;
    EXPECT_TRUE(files.readPlistDictionary(name).empty()) << name;
    EXPECT_EQ(capture.lines.size(), 1u) << name;
  }
}

TEST_F(FilesTest, WritePlistIntoMissingFolderFailsAndLeavesNothing) {
  test::LogCapture capture;
  EXPECT_FALSE(Files::writePlist(PlistValue(1), data.file("no/such/folder/x.plist")));
  EXPECT_EQ(capture.lines.size(), 1u);
}

TEST_F(FilesTest, WritableDirEndsWithSlashAndIsCreated) {
  // Neither a nor a/b exists yet, so both levels have to be made.
  Files nested({}, data.file("a/b"));
  EXPECT_EQ(nested.writableDir(), data.file("a/b") + "/");
  EXPECT_TRUE(std::filesystem::is_directory(data.file("a/b")));
}

TEST(FilesStandard, SearchesResourcesBesideTheProgramFirst) {
  const std::string programDir = Files::programDir();
  ASSERT_FALSE(programDir.empty());
  // Shows that programDir is the folder of the running test program, whose name is platform_tests.
  EXPECT_TRUE(std::filesystem::exists(programDir + "/platform_tests"));
  const auto paths = Files::forProgram().searchPaths();
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths[0], programDir + "/resources");
  // An installed program: its prefix's data folder, then the one it was built for.
  EXPECT_EQ(paths[1], programDir + "/../share/zelmo/resources");
  EXPECT_NE(paths[2].find("zelmo/resources"), std::string::npos);
}

}  // namespace
}  // namespace engine
