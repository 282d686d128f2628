#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/HorizontalPager.h"
#include "engine/ui/SpriteButton.h"
#include "game/data/GameData.h"
#include "game/screens/HelpPanel.h"
#include "game/screens/ScreenNames.h"
#include "game/services/QXTextManager.h"
#include "game/services/ResourceNames.h"
#include "tests/screens/ScreenFixture.h"

namespace screenstest {
namespace {

using engine::Stage;
namespace names = screen_names;

// A scroll takes 0.3 s.
constexpr double kScroll = 0.4;

class HelpPanelTest : public ScreenTest {
 protected:
  engine::Handle<HelpPanel> panel;

  void TearDown() override {
    panel.reset();
    ScreenTest::TearDown();
  }
  // Builds a new panel on a new empty scene each time, so a test may call it again after changing
  // the language or closing the panel.
  void openPanel() {
    runEmptyScene();
    panel = HelpPanel::create();
    ASSERT_NE(panel.get(), nullptr);
    ASSERT_TRUE(panel->showPanel());
    seconds(0.2);
    clearSounds();
  }
  int page() const { return panel->getPageView()->currentPage(); }
  std::string caption() const { return panel->getTipsLabel()->string(); }
  // The page number counts from 0 and goes into the key unchanged: page 2 reads "help_tips_2". The
  // text comes in the language set at the time of the call.
  static std::string captionOf(int page) {
    return QXTextManager::getInstance()->getStringByName("help_tips_" + std::to_string(page));
  }
  // Waits for the scroll also at the ends, where the page does not turn.
  void press(const char* button) {
    tap(findNamed(panel.get(), button));
    seconds(kScroll);
  }
  // A finger across the pictures, from right to left or, rightwards, from left to right.
  void swipeAcross(bool rightwards) {
    const engine::Rect view = worldBox(panel->getPageView());
    const float y = view.minY() + 0.5f * view.size.height;
    // Both ends lie 20 inside the view, so the finger goes down on the pager itself.
    const engine::Vec2 right{view.maxX() - 20, y};
    const engine::Vec2 left{view.minX() + 20, y};
    const engine::Vec2 from = rightwards ? left : right;
    const engine::Vec2 to = rightwards ? right : left;
    down(from);
    // Eight moves with a frame after each make a drag out of what would otherwise be one jump.
    // With a view 600 wide the finger covers 560, so 70 a frame, and i = 8 lands exactly on the
    // end point.
    for (int i = 1; i <= 8; ++i) {
      Stage::instance().queueTouch(engine::TouchPhase::Moved, 0, from + (to - from) * (i / 8.0f));
      frames(1);
    }
    up(to);
    seconds(kScroll);
  }
};

TEST_F(HelpPanelTest, OpensOnTheFirstPageWithItsCaption) {
  openPanel();
  EXPECT_EQ(page(), 0);
  EXPECT_EQ(panel->getPageView()->pageCount(), 4u);
  EXPECT_EQ(caption(), captionOf(0));
  EXPECT_FALSE(caption().empty());
}

// There is no way back from the first page nor on from the last: those arrows are hidden, and a
// tap where they would be does nothing.
TEST_F(HelpPanelTest, ArrowsStepThroughThePagesAndHideAtTheEnds) {
  openPanel();
  const engine::Node* back = findNamed(panel.get(), names::kLeft);
  const engine::Node* on = findNamed(panel.get(), names::kRight);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(on, nullptr);
  const auto expectArrowsOf = [&](int shown) {
    EXPECT_EQ(back->isVisible(), shown > 0) << "page " << shown;
    EXPECT_EQ(on->isVisible(), shown < 3) << "page " << shown;
  };
  expectArrowsOf(0);
  press(names::kLeft);
  EXPECT_EQ(page(), 0);
  EXPECT_TRUE(sounds().empty()) << "nothing to tap";
  for (int expected = 1; expected <= 3; ++expected) {
    press(names::kRight);
    EXPECT_EQ(page(), expected);
    EXPECT_EQ(caption(), captionOf(expected));
    expectArrowsOf(expected);
  }
  clearSounds();
  press(names::kRight);
  EXPECT_EQ(page(), 3);
  EXPECT_TRUE(sounds().empty());
  press(names::kLeft);
  EXPECT_EQ(page(), 2);
  EXPECT_EQ(caption(), captionOf(2));
  expectArrowsOf(2);
  // A swipe shows them as the arrows do.
  swipeAcross(false);
  EXPECT_EQ(page(), 3);
  expectArrowsOf(3);
}

TEST_F(HelpPanelTest, SwipingTurnsThePageAndTheCaption) {
  openPanel();
  for (int turn = 0; turn < 2; ++turn)
    swipeAcross(false);
  EXPECT_EQ(page(), 2);
  EXPECT_EQ(caption(), captionOf(2));
}

TEST_F(HelpPanelTest, TheFirstCloseMarksTheRulesAsSeenAndLaterClosesStoreNothing) {
  openPanel();
  EXPECT_FALSE(GameData::getInstance()->getIsGuided());
  press(names::kClose);
  EXPECT_TRUE(GameData::getInstance()->getIsGuided());
  // The default is false, so true can come only from the store: closing has really saved.
  EXPECT_TRUE(store->getBool("isHaveSaveData", false));
  // A later close must not save: what the store holds then stays as it is.
  store->setBool("isHaveSaveData", false);
  openPanel();
  back();
  seconds(0.2);
  // The default is true here, so false shows that the value written by hand is still there. A save
  // on the second close would have set it to true again.
  EXPECT_FALSE(store->getBool("isHaveSaveData", true));
  EXPECT_EQ(panel->parent(), nullptr);
}

TEST_F(HelpPanelTest, BackKeyAlsoMarksTheRulesAsSeen) {
  openPanel();
  back();
  // Read without waiting for the closing to finish: the mark is made when the key is handled.
  EXPECT_TRUE(GameData::getInstance()->getIsGuided());
}

TEST_F(HelpPanelTest, CaptionLinesStartOnTheReadingSide) {
  openPanel();
  EXPECT_EQ(panel->getTipsLabel()->style().alignment, engine::HorizontalAlignment::Left);
  useLanguage("ar");
  openPanel();
  EXPECT_EQ(panel->getTipsLabel()->style().alignment, engine::HorizontalAlignment::Right);
}

// Regression: three-line captions ran down onto the frame of the pictures.
TEST_F(HelpPanelTest, EveryCaptionStaysAboveThePicturesInEveryLanguage) {
  // Fifteen languages with four pages each, because the number of lines a caption needs depends on
  // its translation.
  for (const char* language :
       {"en", "zh", "fr", "it", "de", "es", "ru", "ko", "ja", "hu", "pt", "ar", "tr", "uk", "ro"}) {
    useLanguage(language);
    openPanel();
    const float picturesTop = worldBox(panel->getPageView()).maxY();
    for (int page = 0; page < HelpPanel::pageCount; ++page) {
      EXPECT_EQ(caption(), captionOf(page)) << language << " " << page;
      EXPECT_GE(worldBox(panel->getTipsLabel()).minY(), picturesTop + 4)
          << language << " page " << page;
      // Calls the handler directly instead of tapping the arrow. On the last page the call turns
      // nothing, and the next language opens a new panel anyway.
      panel->onRight(nullptr);
      seconds(kScroll);
    }
  }
}

// Which dot is marked, or -1 when not exactly one is.
int markedDot(const HelpPanel& panel) {
  // A dot counts as marked when it shows this very frame, compared by pointer with the one in the
  // cache.
  const engine::SpriteFrame* on = engine::SpriteFrameCache::instance().find(res::frame::kHelpDotOn);
  int marked = -1;
  for (std::size_t i = 0; i < panel.getPageDots().size(); ++i) {
    if (panel.getPageDots()[i]->spriteFrame() != on)
      continue;
    // A second marked dot spoils the result: with dots 1 and 3 marked, 1 is kept first and -1 is
    // returned at dot 3.
    if (marked >= 0)
      return -1;
    marked = static_cast<int>(i);
  }
  return marked;
}

// Regression: the frame's row of six dots read as a page indicator for the four pages.
TEST_F(HelpPanelTest, FourDotsUnderThePicturesMarkTheCurrentPage) {
  openPanel();
  // Stops the test here on a wrong count, since the loop below reads four dots by index.
  ASSERT_EQ(panel->getPageDots().size(), 4u);
  const float picturesBottom = worldBox(panel->getPageView()).minY();
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_LT(worldBox(panel->getPageDots()[i]).maxY(), picturesBottom);
    if (i > 0) {
      EXPECT_GT(worldCentre(panel->getPageDots()[i]).x, worldCentre(panel->getPageDots()[i - 1]).x);
    }
  }
  EXPECT_EQ(markedDot(*panel), 0);
  for (int expected = 1; expected <= 3; ++expected) {
    press(names::kRight);
    EXPECT_EQ(markedDot(*panel), expected);
  }
  press(names::kLeft);
  EXPECT_EQ(markedDot(*panel), 2);
}

// Regression: in Arabic the arrows and the pages kept their left-to-right order. Right to left
// the next page comes in from the left: its arrow, pointing left, stands on the left, and the
// dots run from the right.
TEST_F(HelpPanelTest, RightToLeftThePagesArrowsAndDotsRunFromTheRight) {
  useLanguage("ar");
  openPanel();
  const engine::Rect body = worldBox(panel->getPanelBg());
  // kRight names the arrow to the next page, not a side of the screen: right to left it stands on
  // the left.
  const auto* next =
      dynamic_cast<const engine::SpriteButton*>(findNamed(panel.get(), names::kRight));
  const auto* back =
      dynamic_cast<const engine::SpriteButton*>(findNamed(panel.get(), names::kLeft));
  ASSERT_NE(next, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_LT(worldCentre(next).x, body.minX());
  EXPECT_GT(worldCentre(back).x, body.maxX());
  const engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
  // Null when the normal image is not a sprite, which then fails the comparison with the cached
  // frame.
  const auto frameOf = [](const engine::SpriteButton* button) {
    const auto* image = dynamic_cast<const engine::Sprite*>(button->normalImage());
    return image != nullptr ? image->spriteFrame() : nullptr;
  };
  EXPECT_EQ(frameOf(next), cache.find(res::frame::kHelpArrowLeft));
  EXPECT_EQ(frameOf(back), cache.find(res::frame::kHelpArrowRight));
  EXPECT_TRUE(panel->getPageView()->isRightToLeft());
  EXPECT_LT(worldCentre(panel->getPageDots()[1]).x, worldCentre(panel->getPageDots()[0]).x);
  press(names::kRight);
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(caption(), captionOf(1));
  EXPECT_EQ(markedDot(*panel), 1);
  // A drag to the right brings the next page in from the left.
  swipeAcross(true);
  // From page 1, where the arrow left it, the drag leads to 2; the arrow back then returns to 1.
  EXPECT_EQ(page(), 2);
  press(names::kLeft);
  EXPECT_EQ(page(), 1);
}

TEST_F(HelpPanelTest, ArrowsSitJustOutsideTheBodyLevelWithThePictures) {
  openPanel();
  const engine::Rect body = worldBox(panel->getPanelBg());
  const engine::Vec2 left = worldCentre(findNamed(panel.get(), names::kLeft));
  const engine::Vec2 right = worldCentre(findNamed(panel.get(), names::kRight));
  EXPECT_LT(left.x, body.minX());
  EXPECT_GT(right.x, body.maxX());
  // The arrows stand 0.46 of the body's height above its lower edge, so slightly below its middle:
  // 460 for a body 1000 high.
  EXPECT_NEAR(left.y, body.minY() + 0.46f * body.size.height, 0.5f);
}

}  // namespace
}  // namespace screenstest
