#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "game/rules/BoardTables.h"
#include "game/rules/MoveSearch.h"
#include "game/rules/StrongPlayer.h"
#include "tests/rules/StateStrings.h"

namespace board_test {
namespace {

using strong_player::remainingCost;
using strong_player::stepDistance;

// Seats 0 and 3 at home.
const std::string kOpening =
    "2#0#0#0-1-68-69-86-70-87-104-71-88-105-122#3-1-220-202-219-184-201-218-166-183-200-217#";
// Seat 0: nine pieces in its target corner and one on (12, 12), a step from the empty (12, 13).
const std::string kOneStepFromHome =
    "40#0#0#0-1-220-202-219-184-201-218-166-183-200-216#3-1-68-69-86-70-87-104-71-88-105-140#";
// Seat 0: all ten in its target corner.
const std::string kFinished =
    "40#0#0#0-1-220-202-219-184-201-218-166-183-200-217#3-1-68-69-86-70-87-104-71-88-105-140#";
// Seat 3 on seat 0's target tip (12, 16), whose one way out is the step to (12, 15).
const std::string kOneWayOut =
    "2#0#0#0-1-202-184-218-216-68-144-124-160-91-179#3-1-220-69-86-70-87-104-71-88-105-122#";
// Seat 3 at home, the two rows before its corner filled by seats 0 and 1: no step and no hop.
const std::string kWalledIn =
    "2#0#2#0-1-148-165-182-199-216-130-147-164-181-198#1-1-215-208-191-209-174-192-210-157-175-"
    "193#3-1-220-202-219-184-201-218-166-183-200-217#";

std::string describe(const std::optional<ComputerMove>& move, const Position& position) {
  if (!move)
    return "no move";
  std::string text = "[" + std::to_string(position.piece(move->piece).hole);
  for (const int landing : move->path)
    text += "," + std::to_string(landing);
  return text + "]";
}

// Steps from one cell to every cell, walking over the whole grid.
std::array<int, kGridCellCount> walkedSteps(int from) {
  std::array<int, kGridCellCount> steps;
  steps.fill(-1);
  steps[static_cast<std::size_t>(from)] = 0;
  std::deque<int> queue{from};
  while (!queue.empty()) {
    const int cell = queue.front();
    queue.pop_front();
    for (const auto& offset : board_tables::neighbor_offsets) {
      const int x = cell / kGridSize + offset[0];
      const int y = cell % kGridSize + offset[1];
      const int next = x * kGridSize + y;
      if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize ||
          steps[static_cast<std::size_t>(next)] >= 0)
        continue;
      steps[static_cast<std::size_t>(next)] = steps[static_cast<std::size_t>(cell)] + 1;
      queue.push_back(next);
    }
  }
  return steps;
}

TEST(StrongPlayerTest, StepDistanceIsTheWalkOverTheGrid) {
  for (int from = 0; from < kGridCellCount; ++from) {
    const std::array<int, kGridCellCount> steps = walkedSteps(from);
    for (int to = 0; to < kGridCellCount; ++to)
      ASSERT_EQ(stepDistance(from, to), steps[static_cast<std::size_t>(to)])
          << from << " to " << to;
  }
}

TEST(StrongPlayerTest, RemainingCost) {
  struct Case {
    const char* what;
    const std::string& state;
    int seat;
    int cost;
  };
  const Case cases[] = {
      // The home rows lie 16, 15, 14 and 13 steps from the target tip: 140, less the 20 of the
      // finished corner.
      {"at home", kOpening, 0, 120},
      {"at home, the other seat", kOpening, 3, 120},
      {"a step from finishing", kOneStepFromHome, 0, 1},
      {"finished", kFinished, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(remainingCost(playedPosition(c.state), c.seat), c.cost) << c.what << ": " << c.state;
}

TEST(StrongPlayerTest, ChosenMoves) {
  struct Case {
    const char* what;
    const std::string& state;
    int seat;
    std::string choice;
  };
  const Case cases[] = {
      {"the step that fills the corner", kOneStepFromHome, 0, "[216,217]"},
      {"walled in", kWalledIn, 3, "no move"},
  };
  for (const Case& c : cases) {
    const Position position = playedPosition(c.state);
    EXPECT_EQ(describe(chooseStrongMove(position, c.seat), position), c.choice)
        << c.what << ": " << c.state;
  }
}

TEST(StrongPlayerTest, NeverEndsOnTheOnlyWayOutOfABlockingPiece) {
  const Position position = playedPosition(kOneWayOut);
  const std::optional<ComputerMove> move = chooseStrongMove(position, 0);
  ASSERT_TRUE(move) << kOneWayOut;
  EXPECT_NE(move->path.back(), 12 * 17 + 15) << describe(move, position) << " in " << kOneWayOut;
}

// Random walks of two and six seats: at every position the strong choice is a legal move of the
// seat on turn, along the move search's own path, the same on a copy of the position, never
// on the excluded hole, and missing only when the seat has no other move.
TEST(StrongPlayerTest, ChoosesLegalMovesAlongRandomWalks) {
  TestRandom random(17);
  for (const std::vector<int>& seats :
       {std::vector<int>{0, 3}, std::vector<int>{0, 1, 2, 3, 4, 5}}) {
    Position position;
    for (const int seat : seats)
      for (const auto& hole : board_tables::area_grids[seat])
        position.land(position.addPiece(seat, hole[0] * kGridSize + hole[1]));
    MoveSearch search;
    for (int ply = 0; ply < 80; ++ply) {
      const int seat = seats[static_cast<std::size_t>(ply) % seats.size()];
      std::vector<std::pair<int, int>> moves;
      bool anyAllowed = false;
      const int excluded = computer_player::excludedHole(position, seat);
      for (int i = 0; i < position.pieceCount(); ++i) {
        if (position.piece(i).seat != seat)
          continue;
        const int hole = position.piece(i).hole;
        search.searchPiece(position.statusArray(), hole / kGridSize, hole % kGridSize);
        for (const std::int16_t destination : search.touchedHoles()) {
          moves.emplace_back(i, destination);
          anyAllowed = anyAllowed || destination != excluded;
        }
      }
      const std::optional<ComputerMove> move = chooseStrongMove(position, seat);
      const std::string state = stateString(position, 2, seat);
      const Position copy = position;
      EXPECT_EQ(describe(move, position), describe(chooseStrongMove(copy, seat), copy)) << state;
      ASSERT_EQ(move.has_value(), anyAllowed) << state;
      if (move) {
        const Position::Piece& piece = position.piece(move->piece);
        ASSERT_EQ(piece.seat, seat) << state;
        ASSERT_FALSE(move->path.empty()) << state;
        ASSERT_NE(move->path.back(), excluded) << state;
        search.searchPiece(position.statusArray(), piece.hole / kGridSize, piece.hole % kGridSize);
        std::array<std::int16_t, MoveSearch::kMaxPathNodes> nodes{};
        const int count = search.pathFromStart(move->path.back(), nodes);
        ASSERT_EQ(std::vector<int>(nodes.begin(), nodes.begin() + count), move->path) << state;
      }
      // The walk itself moves at random, so that it meets all kinds of positions.
      if (!moves.empty()) {
        const auto& [piece, destination] =
            moves[static_cast<std::size_t>(random.below(static_cast<int>(moves.size())))];
        position.movePiece(piece, destination);
      }
    }
  }
}

}  // namespace
}  // namespace board_test
