// A person's touches on the match board, from the menu on: which hole a touch means, and which
// touches fall outside the board.
#include "game/board/GameBoard.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

namespace scenario {
namespace {

class BoardTouch : public ::testing::Test {
 protected:
  void SetUp() override {
    app = launchIntoMatch(dir.file("settings.xml"),
                          {PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(waitForState(*app, GS_PLAYING, 20));
    board = shownBoard(*app);
    app->clearSounds();
  }
  // Where a hole is on the screen, moved by offset screen points.
  engine::Vec2 onScreen(int x, int y, engine::Vec2 offset = {0, 0}) const {
    return board->getBoardSprite()->toWorld(board->getGridPosition(x, y)) + offset;
  }

  engine::test::TempDir dir;
  std::unique_ptr<AppDriver> app;
  GameBoard* board = nullptr;
};

// Regression: a tap about 110 points below the bottom tip, outside the wooden frame, selected
// the bottom piece, since the nearest hole was taken however far away it was.
TEST_F(BoardTouch, ATapFarBelowTheBottomTipDoesNothing) {
  const engine::Vec2 below = onScreen(4, 0, {0, -110});
  app->touchDown(below);
  EXPECT_FALSE(board->getTouchPointer()->isVisible());
  app->touchUp(below);
  app->frames(2);
  EXPECT_EQ(board->getSelectedChess(), nullptr);
  EXPECT_TRUE(app->sounds().empty());

  app->tap(onScreen(4, 0, {0, -20}));  // within reach, the tip's piece is taken
  EXPECT_EQ(board->getSelectedChess(), board->getChessByGridXY(4, 0));
}

TEST_F(BoardTouch, APointerDraggedOffTheFrameHidesAndComesBack) {
  app->touchDown(onScreen(4, 0));
  EXPECT_TRUE(board->getTouchPointer()->isVisible());
  app->touchMove(onScreen(4, 0, {0, -60}));
  EXPECT_FALSE(board->getTouchPointer()->isVisible());
  app->touchMove(onScreen(4, 0, {0, -10}));
  EXPECT_TRUE(board->getTouchPointer()->isVisible());
  EXPECT_EQ(board->getTouchPointer()->position(), board->getGridPosition(4, 0));
  app->touchMove(onScreen(4, 0, {0, -110}));
  app->touchUp(onScreen(4, 0, {0, -110}));
  EXPECT_FALSE(board->getTouchPointer()->isVisible());
  EXPECT_EQ(board->getSelectedChess(), nullptr);
}

}  // namespace
}  // namespace scenario
