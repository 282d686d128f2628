#pragma once

#include <utility>
#include <vector>

#include "game/rules/BoardTables.h"
#include "game/rules/Position.h"

namespace match_test {

using Cell = std::pair<int, int>;

// The ten holes of a corner, tip first.
inline std::vector<Cell> corner(int area) {
  std::vector<Cell> holes;
  for (const auto& hole : board_tables::area_grids[area])
    holes.push_back({hole[0], hole[1]});
  return holes;
}

// A position with every piece on the board: each seat with its holes, in seat-list order.
inline Position landedPosition(const std::vector<std::pair<int, std::vector<Cell>>>& seats) {
  Position position;
  for (const auto& [seat, holes] : seats) {
    for (const Cell& hole : holes) {
      const int index = position.addPiece(seat, hole.first * 17 + hole.second);
      if (index >= 0)
        position.land(index);
    }
  }
  return position;
}

}  // namespace match_test
