// Undo on the match screen: the button under the board takes back the person's last move and the
// computer's reply, so the same person is on turn again in the match as it was.
#include "engine/render/Label.h"
#include "engine/ui/SpriteButton.h"
#include "game/board/GameBoard.h"
#include "game/board/LastMoveMarks.h"
#include "game/data/GameData.h"
#include "game/data/MatchRecords.h"
#include "game/match/GameLayer.h"
#include "game/match/GameOverPanel.h"
#include "game/match/GameScene.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace scenario {
namespace {

// Round 5 with seat 0 on turn. Each seat's record starts with its index and ends with the holes of
// its ten pieces, numbered x * 17 + y: 122 is x 7, y 3.
constexpr const char* kRoundFive =
    "5#0#0#0-2-68-69-86-70-87-104-71-88-105-122#3-1-220-202-219-184-201-218-166-183-200-217#";

class Undo : public ::testing::Test {
 protected:
  void launch(const char* stored = nullptr) {
    app = launchIntoMatch(dir.file("settings.xml"),
                          {PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE},
                          stored ? stored : "");
    ASSERT_NE(app, nullptr);
    board = shownBoard(*app);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(app->stepUntil([this] { return personWaits(); }, 30));
  }
  engine::SpriteButton* undoButton() const {
    auto* scene = dynamic_cast<GameScene*>(app->scene());
    return scene ? scene->getGameLayer()->getUndoButton() : nullptr;
  }
  bool personWaits() const {
    return board->getGameState() == GS_PLAYING && board->isCanTouchBoard();
  }
  engine::Vec2 hole(int x, int y) const {
    return board->getBoardSprite()->toWorld(board->getGridPosition(x, y));
  }
  void personMoves() { ASSERT_TRUE(tapFirstMove(*app)) << "the person has no move"; }
  // Every piece node stands on the hole the match gives it.
  void expectPiecesOnTheirHoles() const {
    const Position& position = board->getBoardPosition();
    for (int i = 0; i < position.pieceCount(); ++i) {
      const Chess* chess = board->getChessList()[static_cast<std::size_t>(i)];
      const int hole = position.piece(i).hole;
      EXPECT_EQ(chess->getGridX() * 17 + chess->getGridY(), hole) << i;
      EXPECT_EQ(chess->position(), board->getGridPosition(hole / 17, hole % 17)) << i;
    }
  }

  engine::test::TempDir dir;
  std::unique_ptr<AppDriver> app;
  // Borrowed from the scene on show, and usable only as long as the app keeps that board.
  GameBoard* board = nullptr;
};

TEST_F(Undo, AfterTheComputersReplyUndoRestoresThePositionAndThePersonOnTurn) {
  launch();
  ASSERT_NE(undoButton(), nullptr);
  EXPECT_FALSE(undoButton()->isEnabled()) << "nothing to undo yet";
  // A copy, not a reference, because the board's own match changes with the moves that follow.
  const Match before = board->getMatch();
  personMoves();
  // Two entries are the person's move and the computer's reply. The board may not accept touches
  // yet at that point, hence the second wait.
  ASSERT_TRUE(app->stepUntil([this] { return board->getMatch().history().size() == 2; }, 10));
  ASSERT_TRUE(app->stepUntil([this] { return personWaits(); }, 10));
  EXPECT_TRUE(undoButton()->isEnabled());
  const int round = board->getGameStep();
  // Shows that the round did advance, so that finding the old round again after the undo means
  // something.
  EXPECT_GT(round, before.gameStep());

  app->tap(undoButton());
  EXPECT_TRUE(board->getBoardPosition() == before.position()) << board->getBoardData();
  EXPECT_EQ(board->getMatch().turns(), before.turns());
  EXPECT_EQ(board->getMatch().seatOnTurn()->seatIndex, 0);
  EXPECT_TRUE(board->isCanTouchBoard());
  EXPECT_FALSE(board->getLastMoveMarks()->isShown());
  EXPECT_EQ(board->getGameStep(), before.gameStep());
  expectPiecesOnTheirHoles();
  app->frames(6);
  EXPECT_FALSE(undoButton()->isEnabled()) << "back at the start";

  // Play goes on from there as from the start.
  personMoves();
  // Reaching two entries again takes a new move and a new reply, as the undo has emptied the
  // history.
  EXPECT_TRUE(app->stepUntil([this] { return board->getMatch().history().size() == 2; }, 10));
}

TEST_F(Undo, UndoWhileTheComputerWaitsTakesBackThePersonsMove) {
  launch();
  const Match before = board->getMatch();
  personMoves();
  ASSERT_TRUE(
      app->stepUntil([this] { return board->getMatch().seatOnTurn()->seatIndex == 3; }, 10));
  app->frames(6);  // inside the computer's half-second pause
  // Still waiting to move means the computer has not replied, so the undo has one move to take
  // back here instead of two.
  ASSERT_EQ(board->getMatch().seatOnTurn()->state, PS_WAIT_MOVE);
  ASSERT_TRUE(undoButton()->isEnabled());
  app->tap(undoButton());
  EXPECT_TRUE(board->getBoardPosition() == before.position());
  EXPECT_EQ(board->getMatch().turns(), before.turns());
  expectPiecesOnTheirHoles();
}

// After an undo the move before the undone ones is the last move again, marked from its start
// over the holes it hopped through to its landing, as the history keeps its path.
TEST_F(Undo, TheMoveBeforeTheUndoneOnesIsMarkedAsTheLastMoveAgain) {
  launch();
  for (int moves = 2; moves <= 4; moves += 2) {
    personMoves();
    ASSERT_TRUE(app->stepUntil(
        [this, moves] {
          return board->getMatch().history().size() == static_cast<std::size_t>(moves);
        },
        10));
    ASSERT_TRUE(app->stepUntil([this] { return personWaits(); }, 10));
  }
  app->frames(6);
  ASSERT_TRUE(undoButton()->isEnabled());
  app->tap(undoButton());
  ASSERT_EQ(board->getMatch().history().size(), 2u);
  const Match::PlayedMove& reply = board->getMatch().history().back();
  ASSERT_FALSE(reply.path.empty());
  EXPECT_EQ(reply.path.back(), reply.to);
  const LastMoveMarks* marks = board->getLastMoveMarks();
  ASSERT_TRUE(marks->isShown());
  EXPECT_EQ(marks->getSeatIndex(), 3) << "the computer's reply";
  ASSERT_EQ(marks->getRings().size(), 2u);
  EXPECT_EQ(marks->getRings()[0]->position(),
            board->getGridPosition(reply.from / 17, reply.from % 17));
  EXPECT_EQ(marks->getRings()[1]->position(), board->getGridPosition(reply.to / 17, reply.to % 17));
  EXPECT_EQ(marks->getDots().size(), reply.path.size() - 1);

  // Undone back to the start, there is no move before: no marks.
  app->frames(6);
  app->tap(undoButton());
  EXPECT_FALSE(board->getLastMoveMarks()->isShown());
}

// The history is not in the board state string: a resumed match undoes back to where it was
// resumed, and the stored string keeps its format.
TEST_F(Undo, AResumedMatchUndoesBackToWhereItWasResumed) {
  launch(kRoundFive);
  // The stored match is at round 5, yet there is nothing to undo, as the history starts empty on
  // resuming.
  EXPECT_FALSE(undoButton()->isEnabled());
  personMoves();
  ASSERT_TRUE(app->stepUntil([this] { return board->getMatch().history().size() == 2; }, 10));
  ASSERT_TRUE(app->stepUntil([this] { return personWaits(); }, 10));
  app->frames(6);
  ASSERT_TRUE(undoButton()->isEnabled());
  app->tap(undoButton());
  // Comparing the whole string covers the round, the seat on turn and the order of the holes, so
  // each piece must be back in its own place in the list.
  EXPECT_EQ(board->getBoardData(), kRoundFive);
}

// Undo is refused while the computer's piece moves: taken back then, the match refused the
// landing, the person lost their turn and the computer moved twice.
TEST_F(Undo, IsRefusedWhileTheComputersPieceMoves) {
  launch();
  personMoves();
  ASSERT_TRUE(app->stepUntil(
      [this] {
        const SeatTurn* seat = board->getMatch().seatOnTurn();
        return seat->seatIndex == 3 && seat->state == PS_MOVING;
      },
      10));
  EXPECT_FALSE(board->canUndo());
  app->tap(undoButton());
  EXPECT_FALSE(board->undoMove());
  ASSERT_TRUE(app->stepUntil([this] { return personWaits(); }, 10));
  EXPECT_EQ(board->getMatch().history().size(), 2u) << "one move each";
  EXPECT_EQ(board->getMatch().seatOnTurn()->seatIndex, 0);
}

// In the second between the winning move and the result, undo would unsettle the match: the
// panel said "Game Over" instead of "You won!", and the win was not recorded.
TEST_F(Undo, IsRefusedOnceTheMatchIsSettled) {
  launch("2#0#0#0-2-165-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#");
  app->tap(hole(9, 12));  // 165
  app->tap(hole(9, 13));  // 166
  ASSERT_TRUE(app->stepUntil([this] { return board->getGameState() == GS_GAME_OVER; }, 10));
  EXPECT_FALSE(board->canUndo());
  app->tap(undoButton());
  EXPECT_FALSE(board->undoMove());
  EXPECT_TRUE(board->getMatch().isSettled());
  ASSERT_TRUE(
      app->stepUntil([this] { return openPanel<GameOverPanel>(app->scene()) != nullptr; }, 10));
  EXPECT_EQ(openPanel<GameOverPanel>(app->scene())->getTitle()->string(), "You won!");
  EXPECT_EQ(MatchRecords::read(2), (SeatCountRecord{1, 1, 2}));
}

// An undo past the person's finishing move takes the finishing mark away with the finish.
TEST_F(Undo, PastAFinishTakesTheFinishingMarkAway) {
  // Round 2: the person (seat 0) one step from finishing, two computers far from it.
  launch(
      "2#0#0#0-2-165-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#"
      "5-1-4-21-22-38-39-40-55-56-57-58");
  app->tap(hole(9, 12));  // 165
  app->tap(hole(9, 13));  // 166
  ASSERT_TRUE(app->stepUntil(
      [this] {
        const SeatTurn* seat = board->getMatch().seatOnTurn();
        return seat->seatIndex != 0 && seat->state == PS_WAIT_MOVE;
      },
      10));
  ASSERT_TRUE(board->getMatch().seat(0)->isFinished());
  ASSERT_NE(board->getDoneMarks().at(0), nullptr);
  ASSERT_TRUE(board->undoMove());
  EXPECT_FALSE(board->getMatch().seat(0)->isFinished());
  EXPECT_EQ(board->getDoneMarks().at(0), nullptr);
  EXPECT_EQ(board->getDoneMarks().size(), 0u);
}

}  // namespace
}  // namespace scenario
