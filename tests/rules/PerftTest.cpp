#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/BoardTables.h"
#include "game/rules/MoveSearch.h"
#include "tests/rules/ReferenceRules.h"
#include "tests/rules/StateStrings.h"

namespace board_test {
namespace {

// The seats at home, on the board, in increasing seat index.
Position opening(const std::vector<int>& seats) {
  Position position;
  for (const int seat : seats)
    for (const auto& hole : board_tables::area_grids[seat])
      position.land(position.addPiece(seat, hole[0] * 17 + hole[1]));
  return position;
}

TestPosition testPositionOf(const Position& position, int mover) {
  TestPosition test;
  for (int i = 0; i < 289; ++i)
    test.status[static_cast<std::size_t>(i)] = position.statusOf(i);
  test.mover = cellOf(position.piece(mover).hole);
  return test;
}

// The destinations of one piece, by the game's search or by the brute force of the tests.
std::vector<int> destinations(const Position& position, int piece, bool reference) {
  if (reference) {
    const std::set<int> reached = referenceReachable(testPositionOf(position, piece));
    return {reached.begin(), reached.end()};
  }
  MoveSearch search;
  const int hole = position.piece(piece).hole;
  search.searchPiece(position.statusArray(), hole / 17, hole % 17);
  return {search.touchedHoles().begin(), search.touchedHoles().end()};
}

// Move sequences of `depth` plies, the seats of the list moving in turn from `turn` on.
std::uint64_t perft(Position& position, const std::vector<int>& seats, std::size_t turn, int depth,
                    bool reference) {
  if (depth == 0)
    return 1;
  const int seat = seats[turn % seats.size()];
  std::uint64_t count = 0;
  for (int piece = 0; piece < position.pieceCount(); ++piece) {
    if (position.piece(piece).seat != seat)
      continue;
    const int from = position.piece(piece).hole;
    for (const int to : destinations(position, piece, reference)) {
      position.movePiece(piece, to);
      count += perft(position, seats, turn + 1, depth - 1, reference);
      position.movePiece(piece, from);
    }
  }
  return count;
}

// The rules' signature: any change to which moves are legal changes these numbers.
TEST(PerftTest, MoveSequencesFromTheOpenings) {
  struct Case {
    std::vector<int> seats;
    int depth;
    std::uint64_t sequences;
  };
  // One ply is 14 moves for any seat at home. Three seats two corners apart, each moving once,
  // do not meet (14 to the third); neighbours do.
  const Case cases[] = {
      {{0, 3}, 1, 14},
      {{0, 3}, 2, 196},
      {{0, 3}, 3, 5348},
      {{0, 2, 4}, 1, 14},
      {{0, 2, 4}, 2, 196},
      {{0, 2, 4}, 3, 2744},
      {{0, 1, 2, 3, 4, 5}, 1, 14},
      {{0, 1, 2, 3, 4, 5}, 2, 208},
      {{0, 1, 2, 3, 4, 5}, 3, 3117},
  };
  for (const Case& c : cases) {
    Position position = opening(c.seats);
    const std::string start = stateString(position);
    const std::uint64_t game = perft(position, c.seats, 0, c.depth, false);
    EXPECT_EQ(game, c.sequences) << c.depth << " plies from " << start;
    EXPECT_EQ(perft(position, c.seats, 0, c.depth, true), game)
        << c.depth << " plies from " << start;
    EXPECT_EQ(position, opening(c.seats));
  }
}

}  // namespace
}  // namespace board_test
