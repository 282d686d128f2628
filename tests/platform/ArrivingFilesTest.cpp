/*
 * Checks the record of files that are named to expect and struck off by arrived, through the
 * queries pending, allArrived and allArrivedBut. The record belongs to the process, not to an
 * object, so what one test leaves behind the next one sees. The fixture therefore reports its two
 * names as arrived when each test ends.
 */
#include "engine/platform/ArrivingFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class ArrivingFilesTest : public ::testing::Test {
 protected:
  const std::vector<std::string> coming{"sounds/bgm.mp3", "res/zelmo.png"};
  ~ArrivingFilesTest() override { ArrivingFiles::arrived(coming); }
};

TEST_F(ArrivingFilesTest, WithNothingExpectedEveryFileIsThere) {
  EXPECT_TRUE(ArrivingFiles::allArrived());
  EXPECT_FALSE(ArrivingFiles::pending("sounds/bgm.mp3"));
}

TEST_F(ArrivingFilesTest, AnExpectedFileIsPendingByItsNameOrAFullPathUntilItArrives) {
  ArrivingFiles::expect(coming);
  struct Case {
    const char* path;
    bool pending;
  };
  // An expected name matches at the end of a path only where a folder begins:
  // /resources/sounds/bgm.mp3 is pending, xres/zelmo.png is not.
  for (const Case& c : {Case{"sounds/bgm.mp3", true}, Case{"/resources/sounds/bgm.mp3", true},
                        Case{"res/zelmo.png", true}, Case{"res/zelmo.plist", false},
                        Case{"xres/zelmo.png", false}, Case{"zelmo.png", false}, Case{"", false}}) {
    EXPECT_EQ(ArrivingFiles::pending(c.path), c.pending) << c.path;
  }
  EXPECT_FALSE(ArrivingFiles::allArrived());
  ArrivingFiles::arrived({"sounds/bgm.mp3"});
  EXPECT_FALSE(ArrivingFiles::pending("sounds/bgm.mp3"));
  EXPECT_TRUE(ArrivingFiles::pending("res/zelmo.png"));
  // A name nobody expected must do no harm here.
  ArrivingFiles::arrived({"res/zelmo.png", "never/expected.png"});
  EXPECT_TRUE(ArrivingFiles::allArrived());
}

TEST_F(ArrivingFilesTest, FilesOfOtherFoldersCanBeAllThatIsLeft) {
  ArrivingFiles::expect(coming);
  EXPECT_FALSE(ArrivingFiles::allArrivedBut({"sounds/"}));
  EXPECT_TRUE(ArrivingFiles::allArrivedBut({"sounds/", "res/"}));
  ArrivingFiles::arrived({"res/zelmo.png"});
  EXPECT_TRUE(ArrivingFiles::allArrivedBut({"sounds/"}));
  EXPECT_FALSE(ArrivingFiles::allArrivedBut({"res/"}));
}

TEST_F(ArrivingFilesTest, ANameExpectedTwiceArrivesOnce) {
  // Neither the repeat nor the empty name may stay behind as a file still due.
  ArrivingFiles::expect({"res/zelmo.png", "res/zelmo.png", ""});
  ArrivingFiles::arrived({"res/zelmo.png"});
  EXPECT_TRUE(ArrivingFiles::allArrived());
}

}  // namespace
}  // namespace engine
