/*
 * Runs the game's move search on small fixed positions and compares the result with a table. Each
 * row becomes a TestPosition with the mover as seat 0, and searchWithGame returns a path for every
 * hole it reaches. The whole map must match, so a row also fixes which of several chains is kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rules/CoreSearch.h"

namespace board_test {
namespace {

struct Piece {
  Cell cell;
  int seat;
};

// A path lists only the cells landed on, without the start, so a step and a single hop both have
// length one.
struct PerftCase {
  std::string name;
  Cell mover;
  std::vector<Piece> others;
  Paths expected;
};

// The last cell gives the key, so no path may be empty, and a later path to the same hole would
// overwrite an earlier one.
Paths paths(std::initializer_list<std::vector<Cell>> list) {
  Paths result;
  for (const auto& path : list)
    result[indexOf(path.back())] = path;
  return result;
}

const std::vector<PerftCase>& perftCases() {
  // In the row on shorter chains, (8, 6) is first reached in three hops and (10, 6) from it in
  // four. The direct hop over (7, 6) then cuts (8, 6) to one, but (10, 6) keeps its four because
  // nothing is searched again.
  static const std::vector<PerftCase> cases = {
      {"LonePieceSteps",
       {8, 8},
       {},
       paths({{{8, 9}}, {{9, 9}}, {{7, 8}}, {{9, 8}}, {{7, 7}}, {{8, 7}}})},
      {"ClassicHopNotBackOntoStart",
       {8, 8},
       {{{8, 9}, 1}},
       paths({{{8, 10}}, {{9, 9}}, {{7, 8}}, {{9, 8}}, {{7, 7}}, {{8, 7}}})},
      {"LongHopOverDistantPiece",
       {8, 4},
       {{{8, 7}, 3}},
       paths({{{8, 10}}, {{8, 5}}, {{9, 5}}, {{7, 4}}, {{9, 4}}, {{7, 3}}})},
      {"LongHopBlockedBeyondPiece",
       {8, 4},
       {{{8, 7}, 3}, {{8, 9}, 3}},
       paths({{{8, 5}}, {{9, 5}}, {{7, 4}}, {{9, 4}}, {{7, 3}}})},
      {"LongHopLandingTaken",
       {8, 4},
       {{{8, 7}, 3}, {{8, 10}, 3}},
       paths({{{8, 5}}, {{9, 5}}, {{7, 4}}, {{9, 4}}, {{7, 3}}})},
      {"TwoPiecesSideBySide",
       {8, 8},
       {{{8, 9}, 2}, {{8, 10}, 2}},
       paths({{{9, 9}}, {{7, 8}}, {{9, 8}}, {{7, 7}}, {{8, 7}}})},
      {"ChainBackTowardsStartHole",
       {8, 8},
       {{{8, 9}, 1}, {{9, 10}, 1}},
       paths({{{8, 10}}, {{8, 10}, {10, 10}}, {{9, 9}}, {{7, 8}}, {{9, 8}}, {{7, 7}}, {{8, 7}}})},
      {"LongHopsChained",
       {8, 4},
       {{{8, 7}, 3}, {{10, 10}, 3}},
       paths({{{8, 10}}, {{8, 10}, {12, 10}}, {{8, 5}}, {{9, 5}}, {{7, 4}}, {{9, 4}}, {{7, 3}}})},
      {"ShorterChainReplacesWithoutSearchingOn",
       {6, 6},
       {{{6, 7}, 1}, {{7, 8}, 1}, {{8, 7}, 1}, {{7, 6}, 1}, {{9, 6}, 1}},
       paths({{{6, 8}},
              {{6, 8}, {8, 8}},
              {{8, 6}},
              {{6, 8}, {8, 8}, {8, 6}, {10, 6}},
              {{7, 7}},
              {{5, 6}},
              {{5, 5}},
              {{6, 5}}})},
      {"WalledInHasNoMove",
       {4, 0},
       {{{4, 1}, 0}, {{5, 1}, 0}, {{4, 2}, 0}, {{6, 2}, 0}},
       paths({})},
      {"TipHopsOutOfCorner", {4, 0}, {{{4, 1}, 0}, {{5, 1}, 0}}, paths({{{4, 2}}, {{6, 2}}})},
  };
  return cases;
}

void PrintTo(const PerftCase& c, std::ostream* os) {
  *os << c.name;
}

class PerftTest : public testing::TestWithParam<PerftCase> {};

TEST_P(PerftTest, ExactReachableHolesAndPaths) {
  const PerftCase& c = GetParam();
  TestPosition position;
  position.putMover(c.mover, 0);
  for (const Piece& piece : c.others)
    position.put(piece.cell, piece.seat);
  const Paths found = searchWithGame(position);
  EXPECT_EQ(found, c.expected) << position.describe() << "\n found:" << describePaths(found)
                               << "\n expected:" << describePaths(c.expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, PerftTest, testing::ValuesIn(perftCases()),
                         [](const testing::TestParamInfo<PerftCase>& param) {
                           // googletest needs these names to be unique and made of letters, digits
                           // and underscores.
                           return param.param.name;
                         });

}  // namespace
}  // namespace board_test
