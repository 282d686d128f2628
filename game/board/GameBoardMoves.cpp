/*
 * Answers where a piece can go and which pieces stand where. The reachable holes come from a
 * MoveSearch over the grid status array, and collectPaths turns its entries into MovePath objects
 * keyed by destination hole. The piece lookups walk chessList instead and change nothing.
 */
#include <array>

#include "game/board/GameBoard.h"
#include "game/rules/MoveSearch.h"

namespace {

// Turns the search's entries into paths. Positions are immutable, so the paths of one
// result share one BoardPosNode per hole.
void collectPaths(const MoveSearch& search, const MovePath* prefix,
                  engine::RefIntMap<MovePath>& map) {
  // Filled on first use: a hole that several paths cross gets its node once, and later paths take
  // the same pointer.
  std::array<BoardPosNode*, kGridCellCount> positions{};
  std::array<std::int16_t, MoveSearch::kMaxPathNodes> nodes{};
  for (const std::int16_t hole : search.touchedHoles()) {
    // With a prefix, each path starts as its own copy of it, so adding nodes leaves the prefix and
    // the other paths alone.
    MovePath* path = prefix ? prefix->copy() : MovePath::create();
    const int count = search.pathFromStart(hole, nodes);
    for (int i = 0; i < count; ++i) {
      BoardPosNode*& position =
          positions[static_cast<std::size_t>(nodes[static_cast<std::size_t>(i)])];
      if (!position)
        position = BoardPosNode::create(nodes[static_cast<std::size_t>(i)] / kGridSize,
                                        nodes[static_cast<std::size_t>(i)] % kGridSize);
      path->addAPathNode(position);
    }
    map.insert(hole, path);
  }
}

}  // namespace

// A null piece gives an empty map.
engine::RefIntMap<MovePath> GameBoard::getChessReachablePath(const Chess* piece) const {
  engine::RefIntMap<MovePath> map;
  if (!piece)
    return map;
  MoveSearch search;
  search.searchPiece(getGridStatusArray(), piece->getGridX(), piece->getGridY());
  collectPaths(search, nullptr, map);
  return map;
}

// Continues from (x, y) after the holes in path. The lengths of the paths already in map are
// seeded, and the search is told how long the prefix is, so lengths are counted from the same
// start. A prefix of two holes starts the count at 2; a null path starts it at 0.
void GameBoard::findAllJumpPath(int originX, int originY, const MovePath* path, int x, int y,
                                engine::RefIntMap<MovePath>& map) const {
  MoveSearch search;
  search.clear();
  for (const auto& [hole, existing] : map)
    search.seedEntry(hole, existing->getPathNodeCount());
  search.searchJumps(getGridStatusArray(), originX, originY, x, y,
                     path ? path->getPathNodeCount() : 0);
  collectPaths(search, path, map);
}

bool GameBoard::isAllEmptyGrid(int x, int y, int dx, int dy, int count) const {
  return isAllEmptyCells(getGridStatusArray(), x, y, dx, dy, count);
}

// Returns the first match in list order, or null. Pieces still waiting for the deal count too,
// since they already carry the coordinates of their hole.
Chess* GameBoard::getChessByGridXY(int x, int y) const {
  for (Chess* chess : chessList) {
    if (chess->getGridX() == x && chess->getGridY() == y)
      return chess;
  }
  return nullptr;
}

engine::RefList<Chess> GameBoard::getChessByPlayerIndex(int seatIndex) const {
  engine::RefList<Chess> pieces;
  for (Chess* chess : chessList) {
    if (chess->getPlayerIndex() == seatIndex)
      pieces.pushBack(chess);
  }
  return pieces;
}
