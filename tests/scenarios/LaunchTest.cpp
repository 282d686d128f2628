// Launch with and without the splash, the music, and the menu's host buttons.
#include "engine/render/Label.h"
#include "game/screens/MenuScene.h"
#include "game/screens/SplashScene.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace scenario {
namespace {

// Counting instead of searching lets a test also catch music that was started twice.
int countOf(const std::vector<std::string>& list, const std::string& item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// The whole text must match, so a label that merely contains it does not count.
bool hasLabel(engine::Node* root, const std::string& text) {
  for (const engine::Label* label : findAll<engine::Label>(root))
    if (label->string() == text)
      return true;
  return false;
}

class Launch : public ::testing::Test {
 protected:
  // Gives each test its own copy to change before it builds the driver, which receives the options
  // in its constructor.
  LaunchOptions options() const { return LaunchOptions(dir.file("settings.xml")); }
  engine::test::TempDir dir;
};

TEST_F(Launch, WithoutTheSplashTheMenuComesFirstAndItsMusicStarts) {
  AppDriver app(options(), makeGame);
  ASSERT_TRUE(app.launch());
  app.frames(1);
  EXPECT_NE(dynamic_cast<MenuScene*>(app.scene()), nullptr);
  EXPECT_EQ(countOf(app.sounds(), "sounds/bgm.mp3"), 1);
  EXPECT_TRUE(openPanels(app.scene()).empty());
}

TEST_F(Launch, TheSplashIsSilentIgnoresTheBackKeyAndGivesWayToTheMenuAfterThreeAndAHalfSeconds) {
  LaunchOptions withSplash = options();
  withSplash.host.switches[kSplashSwitch] = true;
  AppDriver app(withSplash, makeGame);
  ASSERT_TRUE(app.launch());
  app.frames(1);
  ASSERT_NE(dynamic_cast<SplashScene*>(app.scene()), nullptr);
  EXPECT_TRUE(hasLabel(app.scene(), "8+"));  // the host gives no age text
  EXPECT_TRUE(hasLabel(app.scene(), "CADPA"));
  app.back();
  // With the first frame this stays just short of 3.5 seconds, and the 0.3 seconds further down
  // carry it past, to about 3.6. The change of scene is thus pinned between the two checks.
  app.seconds(3.3);
  EXPECT_NE(dynamic_cast<SplashScene*>(app.scene()), nullptr);
  // No sound up to here, so the one start of the music counted at the end belongs to the menu.
  EXPECT_TRUE(app.sounds().empty());
  app.seconds(0.3);
  EXPECT_NE(dynamic_cast<MenuScene*>(app.scene()), nullptr);
  EXPECT_EQ(countOf(app.sounds(), "sounds/bgm.mp3"), 1);
}

TEST_F(Launch, TheSplashShowsTheHostsAgeText) {
  LaunchOptions withSplash = options();
  withSplash.host.switches[kSplashSwitch] = true;
  withSplash.host.ageText = "12+";
  AppDriver app(withSplash, makeGame);
  ASSERT_TRUE(app.launch());
  app.frames(1);
  EXPECT_TRUE(hasLabel(app.scene(), "12+"));
  // The host's text must replace the default, not stand beside it.
  EXPECT_FALSE(hasLabel(app.scene(), "8+"));
}

TEST_F(Launch, TheBottomRowHoldsTheButtonsTheHostAllows) {
  struct Case {
    bool rate, about, more;
    std::size_t buttons;  // play button included
  };
  // Four buttons remain with all three switches off, and each switch adds one: rate alone gives 4
  // + 1 = 5, about and more give 4 + 2 = 6.
  for (const Case& c : {Case{false, false, false, 4}, Case{true, true, true, 7},
                        Case{true, false, false, 5}, Case{false, true, true, 6}}) {
    // Fresh options for each case keep switches from carrying over, and the driver is destroyed at
    // the end of each pass, before the next one launches.
    LaunchOptions switches = options();
    switches.host.switches[kRateSwitch] = c.rate;
    switches.host.switches[kAboutSwitch] = c.about;
    switches.host.switches[kMoreSwitch] = c.more;
    AppDriver app(switches, makeGame);
    ASSERT_TRUE(app.launch());
    app.frames(1);
    EXPECT_EQ(buttonsOf(app.scene()).size(), c.buttons) << c.rate << c.about << c.more;
  }
}

}  // namespace
}  // namespace scenario
