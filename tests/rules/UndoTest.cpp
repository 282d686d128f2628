/*
 * Plays whole matches without a screen and checks that takeBackToPerson restores them exactly.
 * playOn drives a dealt match and hands back a copy of it from before each person's move; the
 * tests undo step by step and compare position and turns with those copies. Match is copied by
 * value here, so a copy stays as it was while the original plays on.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/ComputerPlayer.h"
#include "game/rules/Match.h"

namespace {

struct UndoCase {
  const char* name;
  std::vector<std::pair<int, int>> seats;  // seat index, player type
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const UndoCase& row, std::ostream* out) {
  *out << row.name;
}

Match newDealtMatch(const std::vector<std::pair<int, int>>& seats) {
  MatchSetup setup;
  for (const auto& [seat, type] : seats)
    setup.seatTypes[static_cast<std::size_t>(seat)] = type;
  Match match(setup);
  match.dealAll();
  return match;
}

// Plays the match on: people's moves come from the computer player too. Returns the match as
// it stood before each person's move, oldest first.
std::vector<Match> playOn(Match& match, int steps) {
  std::vector<Match> beforePeople;
  // A step is one pass or one attempt at a move, so 40 steps give fewer than 40 moves. The loop
  // stops early once the match is settled.
  for (int step = 0; step < steps && !match.isSettled(); ++step) {
    const SeatTurn* seat = match.seatOnTurn();
    if (seat->state != PS_WAIT_MOVE || seat->isFinished()) {
      match.pass();
      continue;
    }
    if (seat->playerType == PT_HUMAN)
      beforePeople.push_back(match);
    const std::optional<ComputerMove> move = chooseComputerMove(match.position(), seat->seatIndex);
    // A missing move and an empty path are treated alike: the seat gives up its turn. Otherwise
    // the last cell of the path is the landing hole.
    if (move && !move->path.empty())
      EXPECT_TRUE(match.playMove(move->piece, move->path.back())) << match.boardState();
    else
      match.passWithoutMove();
  }
  return beforePeople;
}

class UndoTest : public ::testing::TestWithParam<UndoCase> {};

// Each undo gives exactly the match before the latest person's move still standing, with that
// person on turn, back to the start.
TEST_P(UndoTest, EachUndoGivesTheMatchBeforeTheLastPersonsMove) {
  Match match = newDealtMatch(GetParam().seats);
  const std::vector<Match> beforePeople = playOn(match, 40);
  ASSERT_GE(beforePeople.size(), 3u);
  // The copies are oldest first, so they are walked from the back: the first undo must match the
  // newest copy.
  for (auto earlier = beforePeople.rbegin(); earlier != beforePeople.rend(); ++earlier) {
    ASSERT_TRUE(match.canTakeBackToPerson());
    ASSERT_TRUE(match.takeBackToPerson());
    EXPECT_TRUE(match.position() == earlier->position()) << match.boardState();
    EXPECT_EQ(match.turns(), earlier->turns()) << match.boardState();
    EXPECT_EQ(match.seatOnTurn()->playerType, PT_HUMAN);
    EXPECT_EQ(match.seatOnTurn()->state, PS_WAIT_MOVE);
    EXPECT_EQ(match.consistencyFault(), "");
  }
  EXPECT_FALSE(match.canTakeBackToPerson());
  // Compared below to show that a refused undo changes nothing.
  const Match atStart = match;
  EXPECT_FALSE(match.takeBackToPerson());
  EXPECT_TRUE(match.position() == atStart.position());
  EXPECT_EQ(match.turns(), atStart.turns());
}

// An undone match plays on exactly as it would have from that position.
TEST_P(UndoTest, AnUndoneMatchPlaysOnAsTheEarlierOne) {
  Match match = newDealtMatch(GetParam().seats);
  playOn(match, 12);
  // On to a person's turn, waiting for the move.
  while (!match.isSettled() && (match.seatOnTurn()->playerType != PT_HUMAN ||
                                match.seatOnTurn()->state != PS_WAIT_MOVE)) {
    playOn(match, 1);
  }
  Match earlier = match;
  playOn(match, 9);
  // The copy was taken with a person waiting to move, so undoing person by person should land
  // exactly on its history length; the check after the loop catches an overshoot. Equal results
  // later also need chooseComputerMove to pick the same move for the same position.
  while (match.history().size() > earlier.history().size())
    ASSERT_TRUE(match.takeBackToPerson());
  ASSERT_EQ(match.history().size(), earlier.history().size());
  playOn(match, 20);
  playOn(earlier, 20);
  EXPECT_TRUE(match.position() == earlier.position()) << match.boardState();
  EXPECT_EQ(match.turns(), earlier.turns());
}

const UndoCase kUndoCases[] = {
    {"PersonAgainstComputer", {{0, PT_HUMAN}, {3, PT_COMPUTER}}},
    {"PersonBetweenComputers", {{0, PT_COMPUTER}, {2, PT_HUMAN}, {4, PT_COMPUTER}}},
    {"TwoPeopleAndAComputer", {{0, PT_HUMAN}, {1, PT_COMPUTER}, {3, PT_HUMAN}}},
    {"TwoPeople", {{0, PT_HUMAN}, {3, PT_HUMAN}}},
};

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Seats, UndoTest, ::testing::ValuesIn(kUndoCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(UndoTest, ComputersAloneHaveNothingToUndo) {
  Match match = newDealtMatch({{0, PT_COMPUTER}, {3, PT_COMPUTER}});
  playOn(match, 10);
  // Moves were recorded, but none by a person, so there is no point to return to.
  EXPECT_FALSE(match.history().empty());
  EXPECT_FALSE(match.canTakeBackToPerson());
  EXPECT_FALSE(match.takeBackToPerson());
}

// A resumed match keeps no history: undo works from the moment of resuming.
TEST(UndoTest, AResumedMatchUndoesOnlyWhatWasPlayedSinceResuming) {
  std::string fault;
  std::optional<Match> stored = Match::fromBoardState(
      "5#0#0#0-2-68-69-86-70-87-104-71-88-105-122#3-1-220-202-219-184-201-218-166-183-200-217#",
      fault);
  ASSERT_TRUE(stored) << fault;
  Match match = *stored;
  match.dealAll();
  EXPECT_FALSE(match.canTakeBackToPerson());
  // Copied after dealAll, so it is the dealt match that the undo must restore. The four steps hold
  // one move of the person, which is why a single undo uses up the history.
  const Match resumed = match;
  playOn(match, 4);
  ASSERT_TRUE(match.takeBackToPerson());
  EXPECT_TRUE(match.position() == resumed.position());
  EXPECT_EQ(match.turns(), resumed.turns());
  EXPECT_EQ(match.boardState(), resumed.boardState());
  EXPECT_FALSE(match.canTakeBackToPerson());
}

}  // namespace
