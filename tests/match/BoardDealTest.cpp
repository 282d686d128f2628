#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/MotionPace.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

using BoardDealTest = MatchTest;

int clicks(const std::vector<std::string>& sounds, const char* file) {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), file));
}

// Counts over the pieces of all seats, so a full deal for two seats gives 20.
int landed(const GameBoard* board) {
  int count = 0;
  for (const Chess* chess : board->getChessList())
    count += chess->getIsOnBoard() ? 1 : 0;
  return count;
}

TEST_F(BoardDealTest, DealFliesSeatBySeatAndPlayBeginsAfterTheLastLanding) {
  setSeats({PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER});
  MatchBoard* board = startBoard();

  // Nothing moves for the first 0.4 s; the deal starts at the first loop call after it.
  board_test::BoardTest::step(0.38f);
  EXPECT_EQ(board->getGameState(), GS_WAIT_DEAL);
  stepUntil([board] { return board->getGameState() == GS_DEALING; }, 1);
  EXPECT_EQ(board->getGameState(), GS_DEALING);
  EXPECT_FALSE(board->getCurPlayerTag()->isVisible());

  // Seat list position i, piece k leaves 0.3 + 1.3 i + 0.1 k s after the deal and lands 0.1 s
  // later.
  board_test::BoardTest::step(0.36f);
  // The first piece leaves at 0.3 s and lands at 0.4 s, so at 0.36 s it is still in the air. At
  // 1.36 s the first seat's last piece, due at 1.3 s, is down, and the second seat's first is not
  // due before 1.7 s. At 2.66 s the last piece of all, due at 2.6 s, has landed.
  EXPECT_EQ(landed(board), 0) << describe();
  board_test::BoardTest::step(1.0f);
  EXPECT_EQ(landed(board), 10) << describe();
  EXPECT_EQ(clicks(takeSounds(), "sounds/effect_button.mp3"), 10);
  // The grid fills only as pieces land: seat 0's tip is taken, while the other seat's tip still
  // reads empty.
  EXPECT_EQ(board->getGridStatus(4, 0), 0);
  EXPECT_EQ(board->getGridStatus(12, 16), GRID_EMPTY);
  board_test::BoardTest::step(1.3f);
  EXPECT_EQ(landed(board), 20) << describe();
  EXPECT_EQ(clicks(takeSounds(), "sounds/effect_button.mp3"), 10);

  stepUntil([board] { return board->getGameState() == GS_PLAYING; }, 0.2f);
  EXPECT_EQ(board->getGameState(), GS_PLAYING);
  EXPECT_EQ(board->getCurPlayerIndex(), 0);
  EXPECT_EQ(board->getGameStep(), 0);
  EXPECT_TRUE(board->getCurPlayerTag()->isVisible());
  EXPECT_EQ(board->getCurPlayerTag()->position(), board->getGridPosition(5, 2));
  EXPECT_EQ(board->getPlayerList().at(0)->getPlayerState(), PS_WAIT_MOVE);
  EXPECT_TRUE(takeSounds().empty()) << "no human-turn sound when play begins";
  EXPECT_EQ(board->getBoardPosition().consistencyFault(), "");
}

// A player who asked for less motion gets the deal in a third of its time.
TEST_F(BoardDealTest, ReducedMotionDealsInAThirdOfTheTime) {
  struct Reduced {
    Reduced() { MotionPace::setReduced(true); }
    ~Reduced() { MotionPace::setReduced(false); }
  } reduced;
  setSeats({PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER});
  MatchBoard* board = startBoard();
  stepUntil([board] { return board->getGameState() == GS_DEALING; }, 1);
  // The second seat's last piece leaves (0.3 + 1.3 + 0.9) / 3 s after the deal and lands 0.1 / 3
  // s later, where the usual deal has landed only the first seat's ten.
  board_test::BoardTest::step(0.9f);
  EXPECT_EQ(landed(board), 20) << describe();
}

TEST_F(BoardDealTest, TurnMarkerSitsOnTheHomeCornerOfTheSeatOnTurn) {
  struct Marker {
    int seat;
    int x, y;
    float rotation;
  };
  for (const Marker m : {Marker{1, 11, 5, 60}, {2, 14, 11, 120}, {4, 5, 11, 240}, {5, 2, 5, 300}}) {
    // The opponent sits opposite, three seats on: seat 4 plays against seat 1.
    const int other = (m.seat + 3) % 6;
    for (int seat = 0; seat < 6; ++seat)
      GameData::getInstance()->setPlayerType(seat, seat == m.seat || seat == other ? PT_HUMAN : 0);
    MatchBoard* board = startBoard();
    dealIn();
    // The last argument is a position in the seat list, not a seat number. The list runs in seat
    // order, so with seats 1 and 4, seat 4 is at position 1.
    board->setCounters(0, 0, m.seat < other ? 0 : 1);
    board->updateBoardView();
    EXPECT_EQ(board->getCurPlayerTag()->position(), board->getGridPosition(m.x, m.y)) << m.seat;
    EXPECT_EQ(board->getCurPlayerTag()->rotation(), m.rotation) << m.seat;
  }
}

TEST_F(BoardDealTest, PauseFreezesTheLoopAndTheFlyingPieces) {
  setSeats({PT_COMPUTER, PT_NONE, PT_NONE, PT_COMPUTER});
  MatchBoard* board = startBoard();
  stepUntil([board] { return board->getGameState() == GS_DEALING; }, 1);
  // At 0.36 s the first piece has left and not landed, so the pause catches it in flight. The 3 s
  // that follow would be enough to finish the whole deal if the pause did not hold.
  board_test::BoardTest::step(0.36f);
  board->pauseGame();
  const float stateTime = board->getStateTime();
  const Chess* flying = board->getChessList().at(0);
  const engine::Vec2 where = flying->position();
  board_test::BoardTest::step(3);
  EXPECT_EQ(board->getStateTime(), stateTime);
  EXPECT_EQ(flying->position(), where);
  EXPECT_EQ(landed(board), 0);

  board->resumeGame();
  dealIn();
  EXPECT_EQ(landed(board), 20);
}

}  // namespace
}  // namespace match_test
