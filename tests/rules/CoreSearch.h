#pragma once

#include "game/rules/MoveSearch.h"
#include "tests/rules/TestPosition.h"

namespace board_test {

// Runs the game's search on a test position and collects its paths.
inline Paths searchWithGame(const TestPosition& position) {
  MoveSearch search;
  search.searchPiece(position.status.data(), position.mover.first, position.mover.second);
  Paths paths;
  std::array<std::int16_t, MoveSearch::kMaxPathNodes> nodes{};
  for (const std::int16_t hole : search.touchedHoles()) {
    const int count = search.pathFromStart(hole, nodes);
    std::vector<Cell>& path = paths[hole];
    for (int i = 0; i < count; ++i)
      path.push_back(cellOf(nodes[i]));
  }
  return paths;
}

}  // namespace board_test
