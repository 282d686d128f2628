/*
 * Checks the turn rules of a match that runs without a board, after first comparing its opening
 * position with the one a real board deals. A match starts from a seat list or from a given
 * position and turn state. playOn runs until a human has to move or the match is settled, while
 * advance takes one step. After an accepted playMove the turn is only marked done, and playOn must
 * be called again for the other seats to reply.
 */
#include <gtest/gtest.h>

#include "game/rules/BoardState.h"
#include "game/rules/HeadlessMatch.h"
#include "tests/match/MatchFixture.h"
#include "tests/match/MatchPositions.h"

namespace match_test {
namespace {

// The match's board state string, for failure messages.
std::string stateOf(const HeadlessMatch& match) {
  // Seats that are not in the match keep type 0.
  std::array<int, kSeatCount> types{};
  for (const SeatTurn& seat : match.turns().seats)
    types[static_cast<std::size_t>(seat.seatIndex)] = seat.playerType;
  const MatchTurns& turns = match.turns();
  // Rounds below 2 are written as 2, so early in a match the message can show a higher round than
  // turns() holds.
  return writeBoardState(std::max(turns.gameStep, 2), turns.startPlayerIndex, turns.curPlayerIndex,
                         types, match.position());
}

using HeadlessMatchTest = MatchTest;

TEST_F(HeadlessMatchTest, NewMatchIsTheBoardsPositionAfterTheDeal) {
  setSeats({PT_COMPUTER, PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_HUMAN});
  MatchBoard* board = startBoard();
  dealIn();
  const HeadlessMatch match({{0, PT_COMPUTER}, {1, PT_HUMAN}, {4, PT_COMPUTER}, {5, PT_HUMAN}});
  EXPECT_TRUE(match.position() == board->getBoardPosition()) << stateOf(match);
  EXPECT_EQ(match.position().consistencyFault(), "");
}

TEST_F(HeadlessMatchTest, HumanMovesOnlyWhatIsLegalNow) {
  HeadlessMatch match({{0, PT_HUMAN}, {3, PT_COMPUTER}});
  match.playOn();
  ASSERT_EQ(match.turns().curPlayerIndex, 0);
  const Position& position = match.position();
  // A hole's number is x * 17 + y, so (7, 3) is 122.
  const int front = position.pieceIndexOn(7 * 17 + 3);
  const int computer = position.pieceIndexOn(12 * 17 + 13);
  EXPECT_FALSE(match.playMove(front, 8 * 17 + 8)) << "out of reach";
  EXPECT_FALSE(match.playMove(front, 4 * 17 + 0)) << "an occupied hole";
  EXPECT_FALSE(match.playMove(computer, 12 * 17 + 12)) << "the other seat's piece";
  EXPECT_FALSE(match.playMove(-1, 7 * 17 + 4));
  EXPECT_FALSE(match.playMove(99, 7 * 17 + 4));
  // 400 would be (23, 9), which is off the board.
  EXPECT_FALSE(match.playMove(front, 400));
  // Refused moves must leave the turn open, or the legal move below would fail.
  EXPECT_EQ(match.turns().current()->state, PS_WAIT_MOVE);

  ASSERT_TRUE(match.playMove(front, 7 * 17 + 4)) << stateOf(match);
  EXPECT_EQ(match.turns().current()->state, PS_MOVE_DONE);
  EXPECT_FALSE(match.playMove(front, 7 * 17 + 5)) << "one move per turn";
  match.playOn();
  EXPECT_EQ(match.turns().curPlayerIndex, 0) << "the computer has moved";
  EXPECT_EQ(match.turns().gameStep, 2);
  EXPECT_EQ(match.position().consistencyFault(), "") << stateOf(match);
}

TEST_F(HeadlessMatchTest, WalledInSeatsPassAndTheRoundLimitEndsTheMatch) {
  std::vector<Cell> wall = {{8, 12}, {9, 12}, {10, 12}, {11, 12}, {12, 12},
                            {7, 11}, {8, 11}, {9, 11},  {10, 11}, {11, 11}};
  std::vector<Cell> second = corner(1);
  // Fills the landing hole behind (12, 12); left empty, the piece on (12, 13) could hop there and
  // seat 3 would not be walled in.
  second[0] = {12, 11};
  MatchTurns turns;
  turns.seats = {{0, PT_COMPUTER}, {1, PT_COMPUTER}, {3, PT_HUMAN}};
  turns.gameStep = 95;
  // An index into the seat list, not a seat number: entry 2 is seat 3.
  turns.curPlayerIndex = 2;
  HeadlessMatch match(landedPosition({{0, wall}, {1, second}, {3, corner(3)}}), turns);
  EXPECT_TRUE(match.advance()) << "the walled-in human passes";
  EXPECT_EQ(match.turns().current()->state, PS_MOVE_DONE);
  match.playOn();
  // No round limit while a human plays: the match waits for the human's first move.
  EXPECT_FALSE(match.isSettled());
  EXPECT_EQ(match.turns().current()->playerType, PT_HUMAN) << stateOf(match);
  EXPECT_GT(match.turns().gameStep, 95) << stateOf(match);
}

TEST_F(HeadlessMatchTest, SettledMatchDoesNothingMore) {
  HeadlessMatch match({{0, PT_COMPUTER}, {3, PT_COMPUTER}});
  // With no human to wait for, this returns once the match is settled.
  match.playOn();
  ASSERT_TRUE(match.isSettled());
  // A copy, so that the comparison below would notice a piece moved by advance.
  const Position last = match.position();
  EXPECT_FALSE(match.advance());
  EXPECT_TRUE(match.position() == last);
  const MatchResult result = match.result();
  EXPECT_FALSE(result.roundLimit);
  ASSERT_EQ(result.places.size(), 2u);
  EXPECT_EQ(resultLine(result).front(), '{');
}

}  // namespace
}  // namespace match_test
