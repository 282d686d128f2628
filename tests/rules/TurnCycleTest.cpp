/*
 * Checks how the turn passes between seats, how rounds are counted, and how seats are ranked when
 * they finish or the round limit is reached. Tests build a MatchTurns by hand, mostly through
 * turnsOf and finish, and compare the result of a call and the changed MatchTurns with expected
 * values. passTurn and endMove change it in place, so repeated calls in a test continue from the
 * state the last one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/TurnCycle.h"

namespace {

constexpr int C = PT_COMPUTER;
constexpr int H = PT_HUMAN;

// Seats 0, 2, 4 ... by type; `finished` lists list positions already ranked (place, step).
MatchTurns turnsOf(std::vector<int> types) {
  MatchTurns turns;
  // Seats are numbered 0, 1, 2 in list order, so a seat's number equals its list position in these
  // tests. The two zeros leave it unranked.
  int seat = 0;
  for (int type : types)
    turns.seats.push_back({seat++, type, PS_MOVE_DONE, 0, 0});
  return turns;
}

// Ranks a seat directly, without endMove. finishGameCount is overwritten with the place, so
// several calls must come in rising place order: place 2 and then place 1 would leave the count at
// 1.
void finish(MatchTurns& turns, int position, int place, int step) {
  turns.seats[static_cast<std::size_t>(position)].completeOrder = place;
  turns.seats[static_cast<std::size_t>(position)].completeStep = step;
  turns.finishGameCount = place;
}

std::string describe(const MatchTurns& turns) {
  std::string text = "step " + std::to_string(turns.gameStep) + " turn " +
                     std::to_string(turns.curPlayerIndex) + " seats";
  for (const SeatTurn& seat : turns.seats) {
    text += ' ';
    text += std::to_string(seat.completeOrder);
    text += '/';
    text += std::to_string(seat.completeStep);
  }
  return text;
}

struct RoundCase {
  const char* name;
  std::vector<int> types;
  std::vector<int> finishedPositions;
  int startIndex;
  // Seat-list positions on turn and the round count after each of six passes.
  std::vector<std::pair<int, int>> expected;
};

TEST(TurnCycleTest, TurnOrderAndRoundCount) {
  const std::vector<RoundCase> cases = {
      {"two seats", {H, C}, {}, 0, {{1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {0, 4}}},
      {"first of three finished: B, C, B, C and the round still grows over position 0",
       {C, C, C},
       {0},
       0,
       {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}}},
      {"a finished human is never asked again",
       {H, C},
       {0},
       0,
       {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}},
      {"a resumed match opens its rounds at position 2",
       {C, C, C},
       {},
       2,
       {{1, 1}, {2, 2}, {0, 2}, {1, 2}, {2, 3}, {0, 3}}},
  };
  for (const RoundCase& c : cases) {
    MatchTurns turns = turnsOf(c.types);
    turns.startPlayerIndex = c.startIndex;
    int place = 0;
    for (int position : c.finishedPositions)
      finish(turns, position, ++place, 5);
    // The round goes from 0 to 1 on the first pass, then grows by one when the turn reaches or
    // skips the start position. With start 2, turns go to 1, 2, 0, 1, 2 in rounds 1, 2, 2, 2, 3.
    // With position 0 finished and start 0, passing from 2 to 1 skips 0 and still raises the
    // round.
    for (const auto& [position, round] : c.expected) {
      const TurnChange change = passTurn(turns);
      EXPECT_FALSE(change.settled) << c.name << ": " << describe(turns);
      EXPECT_EQ(turns.curPlayerIndex, position) << c.name << ": " << describe(turns);
      EXPECT_EQ(turns.gameStep, round) << c.name << ": " << describe(turns);
      EXPECT_EQ(turns.current()->state, PS_WAIT_MOVE) << c.name;
      EXPECT_EQ(change.humanToMove, c.types[static_cast<std::size_t>(position)] == H) << c.name;
    }
  }
}

// With no seat left to move, passTurn reports settled and leaves the turn index and the round
// alone. roundLimit stays false, which tells this end from the one forced by the limit.
TEST(TurnCycleTest, EveryoneFinishedSettlesWithoutPassing) {
  MatchTurns turns = turnsOf({C, H});
  finish(turns, 0, 1, 30);
  finish(turns, 1, 2, 31);
  turns.gameStep = 31;
  const TurnChange change = passTurn(turns);
  EXPECT_TRUE(change.settled);
  EXPECT_FALSE(change.roundLimit);
  EXPECT_EQ(turns.curPlayerIndex, 0);
  EXPECT_EQ(turns.gameStep, 31);
  EXPECT_TRUE(isGameOver(turns));
}

TEST(TurnCycleTest, EmptySeatListIsOver) {
  EXPECT_TRUE(isGameOver(MatchTurns{}));
  MatchTurns turns;
  EXPECT_TRUE(passTurn(turns).settled);
}

TEST(TurnCycleTest, RoundLimitRanksEveryComputerStillPlayingTogether) {
  MatchTurns turns = turnsOf({C, C, C, C});
  finish(turns, 2, 1, 60);
  turns.gameStep = 99;
  // Position 3 is the last seat, so this pass wraps to 0 and takes the round from 99 to 100, the
  // completeStep expected below. Place 1 is taken, so the other three share place 2.
  turns.curPlayerIndex = 3;
  const TurnChange change = passTurn(turns);
  EXPECT_TRUE(change.settled) << describe(turns);
  EXPECT_TRUE(change.roundLimit);
  EXPECT_EQ(change.sharedPlace, 2);
  EXPECT_EQ(change.ranked, (std::vector<int>{0, 1, 3}));
  // The count rises by one for the shared place, from 1 to 2, not by the three seats ranked.
  EXPECT_EQ(turns.finishGameCount, 2);
  for (int position : {0, 1, 3}) {
    EXPECT_EQ(turns.seats[static_cast<std::size_t>(position)].completeOrder, 2);
    EXPECT_EQ(turns.seats[static_cast<std::size_t>(position)].completeStep, 100);
  }
  EXPECT_EQ(turns.seats[2].completeOrder, 1);
  EXPECT_EQ(turns.seats[2].completeStep, 60);
}

TEST(TurnCycleTest, RoundLimitWaitsWhileAHumanPlays) {
  MatchTurns turns = turnsOf({H, C});
  turns.gameStep = 150;
  // Four passes between two seats go round twice, so the round grows from 150 to 152 without
  // settling while the human is unfinished.
  for (int pass = 0; pass < 4; ++pass) {
    const TurnChange change = passTurn(turns);
    EXPECT_FALSE(change.settled) << describe(turns);
  }
  EXPECT_EQ(turns.gameStep, 152);
  EXPECT_FALSE(isAllLeftPlayerIsAI(turns));
}

// Whatever round the human finished in: a stored match read in its first round credits its
// finished seats with round 0, and that kept the limit off for ever beside deadlocked computers.
TEST(TurnCycleTest, RoundLimitAppliesOnceTheHumanHasFinished) {
  for (const int finishedIn : {80, 0}) {
    MatchTurns turns = turnsOf({H, C, C});
    finish(turns, 0, 1, finishedIn);
    turns.gameStep = 100;
    // From position 1 the turn would go to 2 without opening a new round, so being in round 100 is
    // already enough for the limit.
    turns.curPlayerIndex = 1;
    EXPECT_TRUE(isAllLeftPlayerIsAI(turns)) << finishedIn;
    const TurnChange change = passTurn(turns);
    EXPECT_TRUE(change.settled) << finishedIn;
    EXPECT_EQ(change.ranked, (std::vector<int>{1, 2})) << finishedIn;
    EXPECT_EQ(turns.seats[0].completeOrder, 1) << finishedIn << ": the human keeps their place";
    EXPECT_EQ(turns.seats[0].completeStep, finishedIn) << finishedIn;
    EXPECT_EQ(turns.seats[1].completeOrder, 2) << finishedIn;
    EXPECT_EQ(turns.seats[2].completeOrder, 2) << finishedIn;
  }
}

TEST(TurnCycleTest, ALonePersonIsTheOneSeatLeftAfterEveryRivalFinished) {
  struct Case {
    std::vector<int> types;
    std::vector<int> finished;  // seat-list positions
    bool lone;
  };
  // The person must hold the last unranked seat, and a rival must have finished. {H, H} shows that
  // the rival may be human; {C, C} fails because a computer is left, and a single H because nobody
  // has finished.
  for (const Case& c : std::vector<Case>{{{H, C}, {1}, true},
                                         {{H, C, C}, {1, 2}, true},
                                         {{H, H}, {0}, true},
                                         {{H, C, C}, {1}, false},
                                         {{C, C}, {0}, false},
                                         {{H, C}, {0}, false},
                                         {{H, C}, {}, false},
                                         {{H}, {}, false}}) {
    MatchTurns turns = turnsOf(c.types);
    int place = 0;
    for (const int position : c.finished)
      finish(turns, position, ++place, 30);
    EXPECT_EQ(isLonePersonLeft(turns), c.lone) << describe(turns);
  }
}

TEST(TurnCycleTest, FirstMoveOfANewMatchIsRoundZeroThenOneThenTwo) {
  MatchTurns turns = turnsOf({C, C});
  EXPECT_EQ(turns.gameStep, 0);
  // Round 0 covers just the opening move: the pass to position 1 makes it 1, and the pass back to
  // position 0 makes it 2.
  passTurn(turns);
  EXPECT_EQ(turns.gameStep, 1);
  passTurn(turns);
  EXPECT_EQ(turns.gameStep, 2);
}

TEST(TurnCycleTest, EndMoveRanksAFilledTargetOnce) {
  std::int32_t status[kGridCellCount];
  for (std::int32_t& cell : status)
    cell = GRID_EMPTY;
  // Seat 0's target is area 3.
  const int area3[10][2] = {{12, 16}, {11, 15}, {12, 15}, {10, 14}, {11, 14},
                            {12, 14}, {9, 13},  {10, 13}, {11, 13}, {12, 13}};
  for (const auto& hole : area3)
    status[hole[0] * 17 + hole[1]] = 0;
  MatchTurns turns = turnsOf({C, C});
  turns.seats[0].state = PS_MOVING;
  turns.gameStep = 41;
  // One seat already counts as finished, so filling the target earns place 2, which endMove
  // returns. The second call returns 0 and must not raise the count again.
  turns.finishGameCount = 1;
  EXPECT_EQ(endMove(turns, status), 2);
  EXPECT_EQ(turns.seats[0].state, PS_MOVE_DONE);
  EXPECT_EQ(turns.seats[0].completeOrder, 2);
  EXPECT_EQ(turns.seats[0].completeStep, 41);
  EXPECT_EQ(endMove(turns, status), 0) << "a seat is ranked once";
  EXPECT_EQ(turns.finishGameCount, 2);

  // A single foreign piece in the corner undoes the finish: cell 12 * 17 + 16 = 220 now holds seat
  // 1. Seat 6 is past seats 0 to 5 and gets false.
  status[12 * 17 + 16] = 1;
  EXPECT_FALSE(isSeatFinished(status, 0));
  EXPECT_FALSE(isSeatFinished(status, 6));
}

}  // namespace
