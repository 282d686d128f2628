#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/rules/ComputerPlayer.h"
#include "game/rules/MoveSearch.h"
#include "tests/rules/StateStrings.h"

namespace board_test {
namespace {

using namespace computer_player;

// Seats 0 and 3 at home.
const std::string kOpening =
    "2#0#0#0-1-68-69-86-70-87-104-71-88-105-122#3-1-220-202-219-184-201-218-166-183-200-217#";
// Seat 0: two pieces walled in at its home tip, seven deep in its target corner, one on (10, 12)
// next to the empty target hole (10, 13); seat 3 holds the last two target holes.
const std::string kEntering =
    "2#0#0#0-1-68-69-220-202-219-184-201-218-166-182#3-1-86-70-87-104-71-88-105-122-200-217#";
// Seat 0: eight deep in the target corner, which has no empty hole, and two free pieces in the
// open, on (4, 7) and (6, 6), whose best steps gain the same.
const std::string kTieFirstOnFourSeven =
    "2#0#0#0-1-75-108-220-202-219-184-201-218-166-183#3-1-68-69-86-70-87-104-71-88-200-217#";
const std::string kTieFirstOnSixSix =
    "2#0#0#0-1-108-75-220-202-219-184-201-218-166-183#3-1-68-69-86-70-87-104-71-88-200-217#";
// As the tie, but the two free pieces are walled in at seat 0's home tip: only moves out of the
// target corner are left.
const std::string kOnlyWayOut =
    "2#0#0#0-1-68-69-220-202-219-184-201-218-166-183#3-1-86-70-87-104-71-88-105-122-200-217#";
// Seat 3 on seat 0's target tip (12, 16), whose one way out is the step to (12, 15).
const std::string kOneWayOut =
    "2#0#0#0-1-202-184-218-216-68-144-124-160-91-179#3-1-220-69-86-70-87-104-71-88-105-122#";
// Seat 3 on the tip and on (11, 15): their ways out begin on different holes.
const std::string kTwoWaysOut =
    "2#0#0#0-1-184-218-216-68-144-124-160-91-179-122#3-1-220-202-69-86-70-87-104-71-88-105#";

int hole(int x, int y) {
  return x * 17 + y;
}

std::string describe(const std::optional<ComputerMove>& move, const Position& position) {
  if (!move)
    return "no move";
  std::string text = "[";
  text += std::to_string(position.piece(move->piece).hole);
  for (const int landing : move->path) {
    text += ',';
    text += std::to_string(landing);
  }
  text += ']';
  return text;
}

TEST(ComputerRatingTest, DistanceSums) {
  const Position opening = playedPosition(kOpening);
  // Every target hole is held by seat 3, so all ten count.
  EXPECT_EQ(countStepToEmptyTarget(opening, 11, 14, 0), 16);
  EXPECT_EQ(countStepToEmptyTarget(opening, 12, 16, 0), 30);
  const Position entering = playedPosition(kEntering);
  // Seat 0 fills seven target holes; (10, 13), (11, 13) and (12, 13) are left.
  EXPECT_EQ(countStepToEmptyTarget(entering, 10, 12, 0), 1 + 2 + 3);
  // Seat 0's pieces outside: (4, 0), (4, 1) and (10, 12).
  EXPECT_EQ(countStepAllOutsideChess(entering, 10, 13, 0), 19 + 18 + 1);
  EXPECT_TRUE(isCellInArea(12, 16, 3));
  EXPECT_FALSE(isCellInArea(12, 12, 3));
  EXPECT_FALSE(isCellInArea(12, 16, 6));
}

TEST(ComputerRatingTest, BestDestinationOfOnePiece) {
  const Position opening = playedPosition(kOpening);
  struct Case {
    const char* what;
    std::vector<int> destinations;
    int best;
  };
  const Case cases[] = {
      {"none", {}, -1},
      // Same T (40), (12, 11) nearer the target tip than (9, 12).
      {"equal T, the nearer the tip", {hole(9, 12), hole(12, 11)}, hole(12, 11)},
      {"equal T, nearer first", {hole(12, 11), hole(9, 12)}, hole(12, 11)},
      // T 50 for all five; the first of the three at distance 6 from the tip stays.
      {"full tie, the first stays",
       {hole(8, 12), hole(9, 11), hole(12, 10), hole(13, 11), hole(14, 12)},
       hole(12, 10)},
      // Both in the target corner: (12, 15) is nearer the tip although its T is 22 against 16.
      {"inside, the deeper", {hole(11, 14), hole(12, 15)}, hole(12, 15)},
      // The same two the other way round: the smaller T replaces the deeper one.
      {"inside, the smaller T after", {hole(12, 15), hole(11, 14)}, hole(11, 14)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bestDestination(opening, 0, c.destinations), c.best) << c.what << " in " << kOpening;
}

TEST(ComputerRatingTest, GainOfAMove) {
  const Position entering = playedPosition(kEntering);
  // Into the target corner: T of the start plus C of the destination, the mover still counted
  // at its start in C.
  EXPECT_EQ(moveGain(entering, 0, hole(10, 12), hole(10, 13)), 6 + 38) << kEntering;
  // Outside: how much nearer the unfilled target holes. From (10, 11) they are 2, 3 and 4
  // steps away, from (10, 12) 1, 2 and 3.
  EXPECT_EQ(countStepToEmptyTarget(entering, 10, 11, 0), 2 + 3 + 4) << kEntering;
  EXPECT_EQ(moveGain(entering, 0, hole(10, 11), hole(10, 12)), 9 - 6) << kEntering;
  // Inside: how much farther from the pieces still outside.
  EXPECT_EQ(moveGain(entering, 0, hole(9, 13), hole(10, 13)), 38 - 37) << kEntering;
  // Leaving the corner costs both sums, so it never gains.
  const Position wayOut = playedPosition(kOnlyWayOut);
  for (const int inside : {hole(9, 13), hole(10, 13), hole(12, 16)}) {
    for (const int outside : {hole(8, 12), hole(10, 12), hole(4, 4)})
      EXPECT_LE(moveGain(wayOut, 0, inside, outside), 0) << inside << " to " << outside;
  }
}

TEST(ComputerRatingTest, InnerPiecesOfTheTargetCorner) {
  EXPECT_EQ(innerPiecesOfArea(playedPosition(kOneWayOut), 3, 0), (std::vector<int>{10}));
  EXPECT_EQ(innerPiecesOfArea(playedPosition(kTwoWaysOut), 3, 0), (std::vector<int>{10, 11}));
  // The seat's own pieces never block it.
  EXPECT_TRUE(innerPiecesOfArea(playedPosition(kEntering), 3, 0).empty());
  EXPECT_EQ(innerPiecesOfArea(playedPosition(kOpening), 3, 0), (std::vector<int>{10, 11, 12}));
}

TEST(ComputerRatingTest, ExcludedHole) {
  struct Case {
    const char* what;
    const std::string& state;
    int excluded;
  };
  const Case cases[] = {
      {"no other seat deep in the corner", kEntering, -1},
      {"blocking pieces without a move", kOpening, -1},
      {"one way out", kOneWayOut, hole(12, 15)},
      {"two ways out", kTwoWaysOut, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(excludedHole(playedPosition(c.state), 0), c.excluded) << c.what << ": " << c.state;
}

TEST(ComputerPlayerTest, ChoosesTheMoveOfHighestGain) {
  struct Case {
    const char* what;
    const std::string& state;
    std::string choice;
  };
  const Case cases[] = {
      {"into the target corner", kEntering, "[182,183]"},
      {"equal gains, the earlier piece", kTieFirstOnFourSeven, "[75,93]"},
      {"equal gains, the earlier piece (swapped)", kTieFirstOnSixSix, "[108,126]"},
  };
  for (const Case& c : cases) {
    const Position position = playedPosition(c.state);
    EXPECT_EQ(describe(chooseComputerMove(position, 0), position), c.choice)
        << c.what << ": " << c.state;
  }
}

TEST(ComputerPlayerTest, LeavesTheTargetCornerOnlyWhenNothingElseMoves) {
  const Position position = playedPosition(kOnlyWayOut);
  const std::optional<ComputerMove> move = chooseComputerMove(position, 0);
  ASSERT_TRUE(move) << kOnlyWayOut;
  const int from = position.piece(move->piece).hole;
  EXPECT_TRUE(isCellInArea(from / 17, from % 17, 3)) << describe(move, position);
  EXPECT_FALSE(isCellInArea(move->path.back() / 17, move->path.back() % 17, 3))
      << describe(move, position);
}

TEST(ComputerPlayerTest, NeverEndsOnTheOnlyWayOutOfABlockingPiece) {
  const Position position = playedPosition(kOneWayOut);
  const std::optional<ComputerMove> move = chooseComputerMove(position, 0);
  ASSERT_TRUE(move) << kOneWayOut;
  EXPECT_NE(move->path.back(), hole(12, 15)) << describe(move, position) << " in " << kOneWayOut;
  // Without the rule the piece on (12, 14) would step there: it is that piece's best.
  MoveSearch search;
  search.searchPiece(position.statusArray(), 12, 14);
  std::vector<int> destinations(search.touchedHoles().begin(), search.touchedHoles().end());
  std::sort(destinations.begin(), destinations.end());
  EXPECT_EQ(bestDestination(position, 0, destinations), hole(12, 15)) << kOneWayOut;
}

TEST(ComputerPlayerTest, NoMoveWhenEveryPieceIsWalledIn) {
  // Seat 3 at home, the two rows before its corner filled by seats 0 and 1: no step and no hop.
  const std::string walled =
      "2#0#2#0-1-148-165-182-199-216-130-147-164-181-198#1-1-215-208-191-209-174-192-210-157-175-"
      "193#3-1-220-202-219-184-201-218-166-183-200-217#";
  EXPECT_EQ(describe(chooseComputerMove(playedPosition(walled), 3), playedPosition(walled)),
            "no move")
      << walled;
}

TEST(ComputerPlayerTest, EachBoardHasItsKnownMoveForBothSeats) {
  struct Case {
    const std::string& state;
    std::string seat0, seat3;
  };
  // Seat 3's opening hop is the lab's answer too; seat 3 on seat 0's tip takes its one way out.
  const Case cases[] = {
      {kOpening, "[70,106]", "[184,148]"},
      {kEntering, "[182,183]", "[200,164]"},
      {kTieFirstOnFourSeven, "[75,93]", "[200,182]"},
      {kOnlyWayOut, "[166,165]", "[200,182]"},
      {kOneWayOut, "[216,217]", "[220,219]"},
      {kTwoWaysOut, "[216,217]", "[202,166]"},
  };
  for (const Case& c : cases) {
    const Position position = playedPosition(c.state);
    EXPECT_EQ(describe(chooseComputerMove(position, 0), position), c.seat0) << c.state;
    EXPECT_EQ(describe(chooseComputerMove(position, 3), position), c.seat3) << c.state;
    // Asked again, on a copy, the answer is the same: the choice keeps no state.
    const Position copy = position;
    EXPECT_EQ(describe(chooseComputerMove(copy, 3), copy), c.seat3) << c.state;
  }
}

}  // namespace
}  // namespace board_test
