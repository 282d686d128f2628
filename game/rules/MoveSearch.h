#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/rules/BoardDefs.h"

// Status of cell (x, y) of a 289-cell grid status array (index x * 17 + y); GRID_OFF_BOARD
// for a cell outside the grid.
inline std::int32_t statusAt(const std::int32_t* status, int x, int y) {
  if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize)
    return GRID_OFF_BOARD;
  return status[holeIndex(x, y)];
}

// True when count < 2, or when the count - 1 cells after (x, y) along (dx, dy) are all empty holes.
bool isAllEmptyCells(const std::int32_t* status, int x, int y, int dx, int dy, int count);

// The move search over a grid status array. It keeps a fixed-size table of entries, one per
// reachable hole, and a search tree, so that one search allocates nothing. A path is
// rebuilt on demand from the tree: the landings from the search's start to the hole.
//
// The hop search is depth first, tries directions in neighbour-table order, searches on from
// a hole only when it is first recorded, and lets a strictly shorter chain replace an entry
// without searching on from it again. The start hole of the piece counts as occupied.
class MoveSearch {
 public:
  static constexpr int kMaxPathNodes = kGridCellCount;

  // Every move of the piece on (x0, y0): hops first, then steps. None for a cell outside the grid.
  void searchPiece(const std::int32_t* status, int x0, int y0);

  // Lower-level use: start over, note entries that exist already (by path length), then
  // search hops from (x, y) for a piece that started on (originX, originY) and has made
  // `baseLength` landings so far.
  void clear();
  void seedEntry(int hole, int pathLength);
  void searchJumps(const std::int32_t* status, int originX, int originY, int x, int y,
                   int baseLength);
  void addSteps(const std::int32_t* status, int x0, int y0);

  // The holes whose entry the search made or replaced, in the order first touched.
  std::span<const std::int16_t> touchedHoles() const { return {touched_.data(), touchedCount_}; }
  bool hasEntry(int hole) const { return length_[hole] >= 0; }
  int pathLength(int hole) const { return length_[hole]; }
  // Writes the landings from the search's start to a touched hole into out (start excluded,
  // the hole last) and returns their number.
  int pathFromStart(int hole, std::array<std::int16_t, kMaxPathNodes>& out) const;

 private:
  struct TreeNode {
    std::int16_t cell;
    std::int16_t parent;
    std::int16_t depth;
  };

  void searchFrom(int nodeId);
  void record(int hole, int length, int viaNode);

  const std::int32_t* status_ = nullptr;
  int originIndex_ = -1;
  std::array<std::int16_t, kGridCellCount> length_{};
  // Tree node the entry's last landing was made from; -1 for an entry seeded from outside.
  std::array<std::int16_t, kGridCellCount> via_{};
  std::array<TreeNode, kGridCellCount + 1> nodes_{};
  std::size_t nodeCount_ = 0;
  std::array<std::int16_t, kGridCellCount> touched_{};
  std::size_t touchedCount_ = 0;
};
