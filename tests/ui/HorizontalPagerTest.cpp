/*
 * Drives a HorizontalPager through swipes, scrolls and jumps and checks where its strip of pages
 * comes to rest, which pages are visible and what the turn listener hears. Touches move the strip
 * at once, and after a release or a scroll call the tests run frames until it has settled. Turns
 * are reported on settling on a different page, while setCurrentPage jumps silently. The last part
 * records render calls to check clipping.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Renderer.h"
#include "engine/ui/HorizontalPager.h"

namespace uitest {
namespace {

using namespace engine;

// Four pages in a 400 x 300 window whose lower-left corner is at (100, 200).
constexpr float kWidth = 400;
// The window covers x 100 to 500 and y 200 to 500, so this is its exact centre.
constexpr Vec2 kMiddle{300, 350};
// Expected to be enough frames for any scroll here to finish, since the checks that follow require
// rest.
constexpr int kSettleFrames = 30;

class HorizontalPagerTest : public UiTest {
 protected:
  HorizontalPager* pager = nullptr;
  std::vector<int> turns;

  void SetUp() override {
    UiTest::SetUp();
    pager = HorizontalPager::create({kWidth, 300});
    pager->setPosition(100, 200);
    pager->setTurnListener([this](HorizontalPager*, int page) { turns.push_back(page); });
    for (int i = 0; i < 4; ++i) {
      Node* page = Node::create();
      page->setContentSize({kWidth, 300});
      pager->addPage(page);
    }
    scene->addChild(pager);
  }

  // Moves in four equal steps and lifts at the last position; a dx of -200 goes through 250, 200,
  // 150 and 100. It doesn't wait for the strip to settle, so callers run frames next.
  void swipe(float dx) {
    down(kMiddle);
    for (int i = 1; i <= 4; ++i)
      move({kMiddle.x + dx * static_cast<float>(i) / 4, kMiddle.y});
    up({kMiddle.x + dx, kMiddle.y});
  }

  // At rest the strip is shifted by whole pages: page 2 means -800, or 800 when reading right to
  // left. Only the resting page may be visible. It relies on kWidth, so it doesn't fit a resized
  // pager.
  void expectRestingOn(int page) {
    EXPECT_EQ(pager->currentPage(), page);
    EXPECT_FALSE(pager->isScrolling());
    const float toNext = pager->isRightToLeft() ? 1.0f : -1.0f;
    EXPECT_FLOAT_EQ(pager->stripOffset(), toNext * kWidth * static_cast<float>(page));
    for (std::size_t i = 0; i < pager->pageCount(); ++i) {
      EXPECT_EQ(pager->pageAt(i)->isVisible(), static_cast<int>(i) == page) << "page " << i;
    }
  }
};

TEST_F(HorizontalPagerTest, StartsOnTheFirstPage) {
  expectRestingOn(0);
  EXPECT_EQ(pager->pageAt(2)->position(), (Vec2{800, 0}));
}

// One swipe that starts at rest on page from and ends at rest on settlesOn.
struct SwipeCase {
  int from;
  float dx;  // left to right; mirrored for right to left
  int settlesOn;
};

// The turn needs more than a small drag: 50 goes back, 70 goes on. Longer drags can pass several
// pages, as from page 3 by 700: the strip goes from -1200 to -500 and settles on page 1 at -400.
// At either end the strip stops, so -2000 from page 0 gives page 3.
const SwipeCase kSwipes[] = {
    {0, -200, 1}, {0, -70, 1},  {0, -50, 0}, {0, 50, 0},   {0, 300, 0},  {0, -2000, 3},
    {2, 100, 1},  {2, -100, 3}, {2, 20, 2},  {3, -300, 3}, {1, -390, 2}, {3, 700, 1},
};

TEST_F(HorizontalPagerTest, SwipeSettlesOnThePageItWasDraggedTowards) {
  for (bool rightToLeft : {false, true}) {
    pager->setRightToLeft(rightToLeft);
    for (const SwipeCase& c : kSwipes) {
      SCOPED_TRACE(testing::Message()
                   << "from " << c.from << " by " << c.dx << (rightToLeft ? " right to left" : ""));
      pager->setCurrentPage(c.from);
      // One pager serves all swipes, so the turns of the previous one must go before the next is
      // judged.
      turns.clear();
      swipe(rightToLeft ? -c.dx : c.dx);
      frames(kSettleFrames);
      expectRestingOn(c.settlesOn);
      // A swipe that falls back to its starting page reports nothing, and one that crosses several
      // pages reports only the last.
      const std::vector<int> expected =
          c.settlesOn == c.from ? std::vector<int>{} : std::vector<int>{c.settlesOn};
      EXPECT_EQ(turns, expected);
    }
  }
}

// Right to left the next page comes in from the left: page i stands at -i * width.
TEST_F(HorizontalPagerTest, RightToLeftPagesStandLeftOfTheFirst) {
  pager->setCurrentPage(1);
  // Switching direction keeps the current page, so the strip offset flips from -400 to 400.
  pager->setRightToLeft(true);
  expectRestingOn(1);
  EXPECT_EQ(pager->pageAt(2)->position(), (Vec2{-800, 0}));
  pager->setCurrentPage(0);
  down(kMiddle);
  // Dragging right now uncovers the next page, so the offset grows with the finger.
  move({kMiddle.x + 120, kMiddle.y});
  EXPECT_FLOAT_EQ(pager->stripOffset(), 120);
  EXPECT_TRUE(pager->pageAt(0)->isVisible());
  EXPECT_TRUE(pager->pageAt(1)->isVisible());
  EXPECT_FALSE(pager->pageAt(2)->isVisible());
  // The finger is now 100 to the left of where it came down, which would pull the strip past the
  // first page; the offset stops at 0.
  move({kMiddle.x - 100, kMiddle.y});
  EXPECT_FLOAT_EQ(pager->stripOffset(), 0);
  up({kMiddle.x - 100, kMiddle.y});
  frames(kSettleFrames);
  expectRestingOn(0);
  pager->scrollToPage(3);
  frames(kSettleFrames);
  expectRestingOn(3);
  // Neither the two jumps nor the drag that returned to page 0 may appear here.
  EXPECT_EQ(turns, (std::vector<int>{3}));
}

TEST_F(HorizontalPagerTest, FingerDragsTheStripWithinTheEnds) {
  down(kMiddle);
  move({kMiddle.x - 120, kMiddle.y});
  EXPECT_FLOAT_EQ(pager->stripOffset(), -120);
  EXPECT_TRUE(pager->pageAt(0)->isVisible());
  EXPECT_TRUE(pager->pageAt(1)->isVisible());
  EXPECT_FALSE(pager->pageAt(2)->isVisible());
  // Past the first page the strip stays at 0 instead of following the finger.
  move({kMiddle.x + 100, kMiddle.y});
  EXPECT_FLOAT_EQ(pager->stripOffset(), 0);
  // A cancelled touch settles like a lifted one, so the strip isn't left between pages.
  cancel({kMiddle.x + 100, kMiddle.y});
  frames(kSettleFrames);
  expectRestingOn(0);
  EXPECT_TRUE(turns.empty());
}

TEST_F(HorizontalPagerTest, ScrollMovesInStepsAndReportsWhenItEnds) {
  pager->scrollToPage(2);
  // currentPage names the target as soon as the scroll starts, while the listener hears of it only
  // at the end.
  EXPECT_EQ(pager->currentPage(), 2);
  // Few enough frames to catch the strip between its start at 0 and its goal at -800.
  frames(3);
  EXPECT_TRUE(pager->isScrolling());
  EXPECT_LT(pager->stripOffset(), 0);
  EXPECT_GT(pager->stripOffset(), -2 * kWidth);
  EXPECT_TRUE(turns.empty());
  frames(kSettleFrames);
  expectRestingOn(2);
  EXPECT_EQ(turns, (std::vector<int>{2}));
}

TEST_F(HorizontalPagerTest, IndicesOutsideThePagesAreIgnored) {
  pager->setCurrentPage(3);
  // With four pages, 4 is the first index past the end. Neither call may move the pager off page
  // 3.
  for (int index : {4, 5, -1, 100}) {
    SCOPED_TRACE(index);
    pager->scrollToPage(index);
    pager->setCurrentPage(index);
    frames(kSettleFrames);
    expectRestingOn(3);
  }
  EXPECT_TRUE(turns.empty());
}

TEST_F(HorizontalPagerTest, ScrollAndSwipeTurnsAreReportedInOrder) {
  pager->scrollToPage(1);
  frames(kSettleFrames);
  swipe(-200);
  frames(kSettleFrames);
  // Relies on currentPage being up to date after the swipe, so each step goes one page on from
  // there.
  pager->scrollToPage(pager->currentPage() + 1);
  frames(kSettleFrames);
  pager->scrollToPage(pager->currentPage() + 1);
  frames(kSettleFrames);
  expectRestingOn(3);
  EXPECT_EQ(turns, (std::vector<int>{1, 2, 3}));
}

TEST_F(HorizontalPagerTest, GrabbingDuringAScrollStillEndsOnAPage) {
  pager->scrollToPage(3);
  frames(4);
  down(kMiddle);
  // Touching the strip stops the scroll at once. Lifting without a drag still leads to page 3, and
  // the interrupted scroll adds no report of its own.
  EXPECT_FALSE(pager->isScrolling());
  up(kMiddle);
  frames(kSettleFrames);
  expectRestingOn(3);
  EXPECT_EQ(turns, (std::vector<int>{3}));
}

TEST_F(HorizontalPagerTest, DraggingBackDuringAScrollTurnsAgainstIt) {
  pager->scrollToPage(3);
  frames(4);
  down(kMiddle);
  // The scroll towards page 3 is only partly done, and the drag back decides the direction: the
  // strip settles on page 1. Page 3 was never reached, so it isn't reported.
  move({kMiddle.x + 100, kMiddle.y});
  up({kMiddle.x + 100, kMiddle.y});
  frames(kSettleFrames);
  expectRestingOn(1);
  EXPECT_EQ(turns, (std::vector<int>{1}));
}

TEST_F(HorizontalPagerTest, TouchesOutsideTheWindowDoNotDrag) {
  // x 50 is left of the window edge at 100; moving on from there must not take hold of the strip.
  down({50, 350});
  move({-300, 350});
  up({-300, 350});
  frames(kSettleFrames);
  expectRestingOn(0);
}

TEST_F(HorizontalPagerTest, EmptyOrSizelessPagersAreSafe) {
  EXPECT_EQ(HorizontalPager::create({0, 100}), nullptr);
  HorizontalPager* empty = HorizontalPager::create({100, 100});
  scene->addChild(empty, 5);
  // -1 stands for no page at all.
  EXPECT_EQ(empty->currentPage(), -1);
  empty->scrollToPage(0);
  // Falls inside the empty pager, which has its corner at the origin, so touch handling has to
  // cope with having no pages.
  tap({50, 50});
  frames(kSettleFrames);
  EXPECT_EQ(empty->currentPage(), -1);
}

TEST_F(HorizontalPagerTest, ResizingLaysThePagesOutAgain) {
  pager->setCurrentPage(2);
  // The current page stays 2 while its offset changes from -800 to -400, because pages are as wide
  // as the window.
  pager->setContentSize({200, 300});
  EXPECT_EQ(pager->pageAt(1)->position(), (Vec2{200, 0}));
  EXPECT_FLOAT_EQ(pager->stripOffset(), -400);
  down({200, 350});
  // Drags 80 to the left, from -400 to -480, which is enough to turn to page 3 at -600 with the
  // new width.
  move({120, 350});
  up({120, 350});
  frames(kSettleFrames);
  EXPECT_EQ(pager->currentPage(), 3);
  EXPECT_FLOAT_EQ(pager->stripOffset(), -600);
}

// Writes down clips and the world rectangles of solid fills, in order.
class ClipRecorder : public Renderer {
 public:
  std::vector<std::string> calls;
  // Clearing here means that calls holds just the most recent frame.
  void beginFrame(Rgba) override { calls.clear(); }
  void drawTexturedQuad(const TexturedQuad&) override {}
  void drawSolidRect(const SolidRect& rect) override {
    // Applies the transform, so the recorded rectangle is where the fill lands and not its local
    // size at the origin.
    calls.push_back("fill " + text(rect.transform.applyToRect(rect.destination)));
  }
  void drawLabel(const LabelDraw&) override {}
  void pushClip(const Rect& area) override { calls.push_back("clip " + text(area)); }
  void popClip() override { calls.push_back("unclip"); }
  void endFrame() override {}

 private:
  static std::string text(const Rect& r) {
    // Four numbers in %g form take at most 12 characters each, so they fit with the spaces and the
    // final zero.
    char out[64];
    std::snprintf(out, sizeof out, "%g %g %g %g", static_cast<double>(r.minX()),
                  static_cast<double>(r.minY()), static_cast<double>(r.size.width),
                  static_cast<double>(r.size.height));
    return out;
  }
};

TEST_F(HorizontalPagerTest, HalfVisiblePagesAreClippedToTheWindow) {
  // The pages are plain nodes that draw nothing, so each gets a fill that the recorder can see.
  for (std::size_t i = 0; i < pager->pageCount(); ++i)
    pager->pageAt(i)->addChild(ColorLayer::create({}, {kWidth, 300}));
  ClipRecorder recorder;
  Stage::instance().setRenderer(&recorder);
  down(kMiddle);
  move({kMiddle.x - 120, kMiddle.y});
  // The recorder lives on this stack frame, so the stage must let go of it before the test
  // returns.
  Stage::instance().setRenderer(nullptr);
  // At offset -120 page 0 starts at 100 - 120 = -20 and page 1 at 380. Both fills keep their full
  // width and depend on the clip to cut them to 100 to 500; pages 2 and 3 are hidden and draw
  // nothing.
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"clip 100 200 400 300", "fill -20 200 400 300",
                                      "fill 380 200 400 300", "unclip"}));
}

TEST_F(HorizontalPagerTest, JumpingSendsNoReport) {
  pager->setCurrentPage(2);
  frames(kSettleFrames);
  expectRestingOn(2);
  EXPECT_TRUE(turns.empty());
}

}  // namespace
}  // namespace uitest
