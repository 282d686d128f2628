// The last move stays visible: its holes stay marked in the mover's colour until the next move
// starts, and a computer's move starts half a second after the move before it ended.
#include "game/board/GameBoard.h"
#include "game/board/LastMoveMarks.h"
#include "game/board/SeatStyle.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace scenario {
namespace {

class LastMove : public ::testing::Test {
 protected:
  void SetUp() override {
    app = launchIntoMatch(dir.file("settings.xml"),
                          {PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(waitForState(*app, GS_PLAYING, 30));
    board = shownBoard(*app);
    app->seconds(0.2);
  }
  engine::Vec2 hole(int x, int y) const {
    return board->getBoardSprite()->toWorld(board->getGridPosition(x, y));
  }
  engine::Vec2 holeOnBoard(int index) const {
    return board->getGridPosition(index / 17, index % 17);
  }
  const SeatTurn& turn() const { return *board->getMatch().seatOnTurn(); }

  engine::test::TempDir dir;
  std::unique_ptr<AppDriver> app;
  GameBoard* board = nullptr;
};

TEST_F(LastMove, AMovesMarksSurviveUntilTheNextMoveStarts) {
  const LastMoveMarks* marks = board->getLastMoveMarks();
  ASSERT_NE(marks, nullptr);
  EXPECT_FALSE(marks->isShown());
  // The person steps a piece of the front row.
  const Chess* piece = nullptr;
  int target = -1;
  for (const Chess* chess : board->getChessList()) {
    if (chess->getPlayerIndex() != 0)
      continue;
    const engine::RefIntMap<MovePath> moves = board->getChessReachablePath(chess);
    if (!moves.empty()) {
      piece = chess;
      target = moves.begin()->first;
      break;
    }
  }
  ASSERT_NE(piece, nullptr);
  const int start = piece->getGridX() * 17 + piece->getGridY();
  app->tap(hole(piece->getGridX(), piece->getGridY()));
  app->tap(hole(target / 17, target % 17));
  ASSERT_TRUE(app->stepUntil([this] { return turn().seatIndex == 3; }, 5));

  // From the end of the person's move to the start of the computer's, the marks stay, and the
  // computer waits half a second.
  ASSERT_TRUE(marks->isShown());
  EXPECT_EQ(marks->getSeatIndex(), 0);
  ASSERT_EQ(marks->getRings().size(), 2u);
  EXPECT_EQ(marks->getRings()[0]->position(), holeOnBoard(start));
  EXPECT_EQ(marks->getRings()[1]->position(), holeOnBoard(target));
  EXPECT_EQ(marks->getRings()[0]->color(), seatTint(0));
  double rest = 0;
  while (turn().state != PS_MOVING && rest < 3) {
    EXPECT_TRUE(marks->isShown()) << "after " << rest << " s";
    EXPECT_EQ(marks->getSeatIndex(), 0);
    app->frames(1);
    rest += 0.02;
  }
  EXPECT_GE(rest, GameBoard::computerMovePause);
  EXPECT_LT(rest, GameBoard::computerMovePause + 0.25);
  // The computer's move has started: the person's marks are gone.
  EXPECT_FALSE(marks->isShown());
  ASSERT_TRUE(app->stepUntil([this] { return turn().seatIndex == 0; }, 10));
  ASSERT_TRUE(marks->isShown());
  EXPECT_EQ(marks->getSeatIndex(), 3);
  EXPECT_EQ(marks->getRings()[1]->color(), seatTint(3));
  // The person thinks as long as they like: the computer's marks stay.
  app->seconds(5);
  EXPECT_TRUE(marks->isShown());
  EXPECT_EQ(marks->getSeatIndex(), 3);
}

TEST_F(LastMove, ARestartClearsTheMarks) {
  ASSERT_TRUE(tapFirstMove(*app));
  ASSERT_TRUE(app->stepUntil([this] { return board->getLastMoveMarks()->isShown(); }, 5));
  board->restartGame();
  EXPECT_FALSE(board->getLastMoveMarks()->isShown());
}

}  // namespace
}  // namespace scenario
