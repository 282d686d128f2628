// The help pages: arrows, swipes, captions, and the rules-seen flag.
#include "engine/render/Label.h"
#include "engine/ui/HorizontalPager.h"
#include "game/data/GameData.h"
#include "game/screens/HelpPanel.h"
#include "game/services/QXTextManager.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

namespace scenario {
namespace {

const std::string kClick = "sounds/effect_button.mp3";

class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<AppDriver>(LaunchOptions(dir.file("settings.xml")), makeGame);
    ASSERT_TRUE(app->launch());
    app->frames(1);
    open();
  }
  void open() {
    app->tap(buttonsOf(app->scene()).at(2));  // play, sound, help
    app->seconds(kSettle);
    // A fatal failure here leaves only open(), but when it happens during SetUp the test body does
    // not run either.
    ASSERT_NE(panel(), nullptr);
  }
  // Looked up again on each call, so it is null once the panel has closed and finds the new panel
  // after a reopen.
  HelpPanel* panel() const { return openPanel<HelpPanel>(app->scene()); }
  // Needs an open panel with a pager in it, since the result is dereferenced unchecked.
  int page() const { return findFirst<engine::HorizontalPager>(panel())->currentPage(); }
  // True when some label in the panel holds exactly the text stored for that page, such as
  // help_tips_0 for the first.
  bool captionIs(int pageIndex) const {
    const std::string text =
        QXTextManager::getInstance()->getStringByName("help_tips_" + std::to_string(pageIndex));
    for (const engine::Label* label : findAll<engine::Label>(panel()))
      if (label->string() == text)
        return true;
    return false;
  }
  // Sounds are cleared before the tap, so a test that finds none afterwards knows this very tap
  // was silent. The second that follows lets the page finish turning.
  void arrow(float fx) {
    app->clearSounds();
    app->tap(inBody(panel(), fx, 0.46f));
    app->seconds(1);
  }
  // The fractions lie just past the body's edges, 0 on the left and 1 on the right.
  void left() { arrow(-0.01f); }
  void right() { arrow(1.01f); }
  void close() {
    app->tap(inBody(panel(), 0.94f, 0.94f));
    app->seconds(kSettle);
  }

  // Declared before app so that it is destroyed after it, and the settings file's directory
  // outlives the driver.
  engine::test::TempDir dir;
  std::unique_ptr<AppDriver> app;
};

// The arrow back is hidden on the first page and the arrow on on the last: a tap there does
// nothing.
TEST_F(Help, ArrowsStepThroughTheFourPagesAndHideAtTheEnds) {
  EXPECT_EQ(page(), 0);
  EXPECT_TRUE(captionIs(0));
  left();
  EXPECT_EQ(page(), 0);
  EXPECT_TRUE(app->sounds().empty());
  for (int expected = 1; expected <= 3; ++expected) {
    right();
    EXPECT_EQ(page(), expected);
    EXPECT_TRUE(captionIs(expected)) << expected;
  }
  right();
  EXPECT_EQ(page(), 3);
  EXPECT_TRUE(app->sounds().empty());
  left();
  EXPECT_EQ(page(), 2);
  EXPECT_TRUE(captionIs(2));
}

TEST_F(Help, SwipingTurnsThePageAndTheCaptionFollows) {
  const engine::Vec2 centre = inBody(panel(), 0.5f, 0.46f);
  // Dragging 300 points to the left goes forward a page, and the same distance to the right goes
  // back.
  app->drag(centre, centre - engine::Vec2{300, 0}, 6);
  app->seconds(1);
  EXPECT_EQ(page(), 1);
  EXPECT_TRUE(captionIs(1));
  app->drag(centre, centre + engine::Vec2{300, 0}, 6);
  app->seconds(1);
  EXPECT_EQ(page(), 0);
  EXPECT_TRUE(captionIs(0));
}

TEST_F(Help, TheFirstCloseMarksTheRulesSeenAndTheNextOpenStartsOnPageZero) {
  EXPECT_FALSE(app->settings().getBool(data_IsGuided, false));
  // Leaves page 0 before closing, as otherwise the reopened panel would show page 0 even if it had
  // kept its old page.
  right();
  close();
  EXPECT_EQ(panel(), nullptr);
  EXPECT_TRUE(app->settings().getBool(data_IsGuided, false));
  open();
  EXPECT_EQ(page(), 0);
  EXPECT_TRUE(captionIs(0));
  close();
  EXPECT_TRUE(app->settings().getBool(data_IsGuided, false));
}

TEST_F(Help, TouchesBesideThePanelNeitherCloseItNorReachTheMenu) {
  // Drops the sounds of launching and of opening the panel, so the final check covers only the two
  // taps below.
  app->clearSounds();
  app->tap({20, 20});
  app->tap(playButtonPoint(*app));
  app->seconds(kSettle);
  EXPECT_NE(panel(), nullptr);
  EXPECT_EQ(openPanels(app->scene()).size(), 1u);
  EXPECT_TRUE(app->sounds().empty());
}

}  // namespace
}  // namespace scenario
