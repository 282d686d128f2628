/*
 * Checks the QXTools helpers mostly through tables of input and expected result: number, level and
 * time formatting, angles, day counting and splitting. These need no set-up, except that the day
 * count reads a replaceable clock which has to be put back afterwards. The later tests use a
 * fixture that sends the writable directory to a temporary folder, feeds a comma-separated table
 * to qxGameInfoHandle and reads back the property lists it wrote.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Backends.h"
#include "engine/platform/Files.h"
#include "game/services/QXTools.h"

namespace {

// The width is a minimum filled with zeros on the left; longer numbers are not cut, and 0 or -1
// adds nothing. The zeros go before the sign, so -5 at width 4 is "00-5".
TEST(QXToolsTest, IntegersAsText) {
  struct Case {
    std::int64_t value;
    int width;
    const char* text;
  };
  for (const Case c : {Case{7, 3, "007"},
                       {1234, 2, "1234"},
                       {42, -1, "42"},
                       {42, 0, "42"},
                       {-5, 4, "00-5"},
                       {0, 1, "0"},
                       {-2147483648LL, -1, "-2147483648"}}) {
    // The table stays within 32 bits, down to the smallest int, so the cast loses nothing and both
    // functions can share the rows.
    EXPECT_EQ(QXTools::qxIntToStr(static_cast<int>(c.value), c.width), c.text) << c.value;
    EXPECT_EQ(QXTools::qxLongToStr(c.value, c.width), c.text) << c.value;
  }
  // Too large for an int, so only the long version can be asked.
  EXPECT_EQ(QXTools::qxLongToStr(9000000000LL, 12), "009000000000");
}

// The value is 2 to the power of the level, written in full up to 8192. From level 14 on, ten
// levels share a letter: 14 is 2^4 with K, "16K", and 109 is 2^9 with N, "512N". Past the last
// letter the suffix is dropped: 123 leaves 2^3, "8". Negative levels count as 0.
TEST(QXToolsTest, LevelsAsPowersOfTwo) {
  struct Case {
    int level;
    const char* text;
  };
  for (const Case c : {Case{0, "1"},
                       {-3, "1"},
                       {11, "2048"},
                       {13, "8192"},
                       {14, "16K"},
                       {19, "512K"},
                       {20, "1M"},
                       {21, "2M"},
                       {30, "1G"},
                       {109, "512N"},
                       {110, "1"},
                       {123, "8"}}) {
    EXPECT_EQ(QXTools::qxLevelToNumStr(c.level), c.text) << c.level;
  }
}

TEST(QXToolsTest, FloatsAndTimes) {
  EXPECT_EQ(QXTools::qxFloatToStr(3.14159f, 2), "3.14");
  // 2.5 lies exactly between two whole numbers and goes to the even one, so no decimals gives "2",
  // not "3".
  EXPECT_EQ(QXTools::qxFloatToStr(2.5f, 0), "2");
  EXPECT_EQ(QXTools::qxFloatToStr(-1.0f, 3), "-1.000");
  struct Case {
    int seconds;
    const char* text;
  };
  // The hours appear only from 3600 seconds on. They are not folded into days and may outgrow two
  // digits: 360000 / 3600 is 100.
  for (const Case c : {Case{0, "00:00"},
                       {59, "00:59"},
                       {61, "01:01"},
                       {3599, "59:59"},
                       {3600, "01:00:00"},
                       {3661, "01:01:01"},
                       {360000, "100:00:00"}}) {
    EXPECT_EQ(QXTools::qxTimeToStr(c.seconds), c.text) << c.seconds;
  }
}

// Zero and negative numbers count as having no digits.
TEST(QXToolsTest, DigitCount) {
  for (const auto& [value, digits] : std::vector<std::pair<int, int>>{
           {0, 0}, {-7, 0}, {1, 1}, {9, 1}, {10, 2}, {100, 3}, {2147483647, 10}}) {
    EXPECT_EQ(QXTools::qxDigitCount(value), digits) << value;
  }
}

TEST(QXToolsTest, Angles) {
  EXPECT_NEAR(QXTools::qxAngleToRadian(180), 3.1415927f, 1e-6f);
  EXPECT_NEAR(QXTools::qxAngleToRadian(-90), -1.5707964f, 1e-6f);
  struct Case {
    engine::Vec2 to;
    float degrees;
  };
  // Angles start at the positive y axis and grow towards positive x, so {1, 0} is 90 and {-1, 0}
  // is -90. Straight down is 180, not -180.
  for (const Case c :
       {Case{{0, 1}, 0}, {{1, 0}, 90}, {{-1, 0}, -90}, {{0, -1}, 180}, {{1, 1}, 45}}) {
    EXPECT_NEAR(QXTools::qxRotateAngle({0, 0}, c.to), c.degrees, 1e-4f) << c.to.x << "," << c.to.y;
  }
  // Only the difference of the points counts: {-1, -1} lies 135 degrees to the negative side.
  EXPECT_NEAR(QXTools::qxRotateAngle({5, 5}, {4, 4}), -135, 1e-4f);
}

TEST(QXToolsTest, DaysFromTheInstalledClock) {
  EXPECT_EQ(QXTools::qxDaysFrom1970(), 0);
  // A tenth of a second before day 20001, so a day count that rounded instead of cutting off would
  // fail.
  QXTools::setWallClock([] { return 86400.0 * 20000 + 86399.9; });
  EXPECT_EQ(QXTools::qxDaysFrom1970(), 20000);
  // The clock outlives this test, so it is removed here; with none installed the day is 0.
  QXTools::setWallClock({});
  EXPECT_EQ(QXTools::qxDaysFrom1970(), 0);
}

// A separator at the very end closes the last piece and does not open an empty one: "a,b," has two
// pieces and "a,b,," three. Empty pieces at the start or in the middle are kept. Matching runs
// from the left, so "a---b" at "--" leaves "-b".
TEST(QXToolsTest, Split) {
  using Pieces = std::vector<std::string>;
  struct Case {
    const char* text;
    const char* separator;
    Pieces pieces;
  };
  const Case cases[] = {
      {"a,,b", ",", {"a", "", "b"}},
      {",a", ",", {"", "a"}},
      {"a,b,", ",", {"a", "b"}},
      {"a,b,,", ",", {"a", "b", ""}},
      {"abc", ",", {"abc"}},
      {"", ",", {}},
      {",", ",", {""}},
      {"1#2##", "#", {"1", "2", ""}},
      {"a--b--", "--", {"a", "b"}},
      {"a---b", "--", {"a", "-b"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QXTools::qxSplit(c.text, c.separator), c.pieces) << c.text << " at " << c.separator;
}

TEST(QXToolsTest, SplitAtAnEmptySeparatorGivesTheText) {
  // There is nothing to cut at, so the text comes back whole; an empty text still gives no piece
  // at all.
  EXPECT_EQ(QXTools::qxSplit("a,b", ""), (std::vector<std::string>{"a,b"}));
  EXPECT_TRUE(QXTools::qxSplit("", "").empty());
}

// Gives each test a folder named after the process and the test, so runs side by side do not share
// files.
class GameInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zelmo-tools-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Read before it is replaced, because TearDown has to restore it for other tests in the
    // process.
    oldWritable_ = engine::files().writableDir();
    engine::files().setWritableDir(dir_.string());
  }
  void TearDown() override {
    engine::files().setWritableDir(oldWritable_);
    std::filesystem::remove_all(dir_);
  }

  std::string writeTable(const std::string& text) {
    const std::string path = (dir_ / "table.csv").string();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is used.
    std::ofstream(path) << text;
    return path;
  }

  engine::PlistValue::Dictionary output(const char* name) {
    return engine::files().readPlistDictionary((dir_ / name).string());
  }

  // Stands in for the lookup from a text to its key; an empty result marks a row to be skipped.
  static std::string keyOf(const std::string& text) {
    if (text == "Start")
      return "start";
    if (text == "Help")
      return "help";
    return {};
  }

 private:
  std::filesystem::path dir_;
  std::string oldWritable_;
};

// The first column serves twice: it is looked up for the key and is also the value in the zh file.
// The next columns go to ja, ko and so on, up to the seventh for it. The unknown, blank and
// empty-first rows leave no entry, hence two keys. The Help row has three columns, so the it file
// lacks that key.
TEST_F(GameInfoTest, WritesOneFilePerColumn) {
  const std::string table = writeTable(
      "Start,kaishi,hajime,sijak,Start!,Debut,Nachalo,Inizio\n"
      "Unknown,x,y\n"
      "\n"
      ",empty first\n"
      "Help,bangzhu,tasuke\n");
  QXTools::qxGameInfoHandle(table, keyOf);
  const engine::PlistValue::Dictionary zh = output("gameinfo_zh.plist");
  ASSERT_EQ(zh.size(), 2u);
  EXPECT_EQ(zh.at("start").asString(), "Start");
  EXPECT_EQ(zh.at("help").asString(), "Help");
  EXPECT_EQ(output("gameinfo_ja.plist").at("start").asString(), "kaishi");
  EXPECT_EQ(output("gameinfo_ko.plist").at("help").asString(), "tasuke");
  EXPECT_EQ(output("gameinfo_it.plist").at("start").asString(), "Nachalo");
  EXPECT_EQ(output("gameinfo_it.plist").count("help"), 0u);
}

// Counting "Start" as the first, the seventh column is "6"; the rest is dropped without disturbing
// it.
TEST_F(GameInfoTest, RowLongerThanTheSevenTablesKeepsItsFirstSeven) {
  const std::string table = writeTable("Start,1,2,3,4,5,6,7,8,9,10,11,12\n");
  QXTools::qxGameInfoHandle(table, keyOf);
  EXPECT_EQ(output("gameinfo_it.plist").at("start").asString(), "6");
}

TEST_F(GameInfoTest, MissingFileWritesNothing) {
  QXTools::qxGameInfoHandle("no/such/table.csv", keyOf);
  EXPECT_TRUE(output("gameinfo_zh.plist").empty());
}

}  // namespace
