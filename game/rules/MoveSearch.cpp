/*
 * Finds where a piece can go by walking its hop chains as a tree and then adding the single steps.
 * nodes_ holds the tree with the start as node 0, while length_ and via_ hold, for each hole, the
 * number of landings and the node it was last reached from. pathFromStart() follows these back, so
 * it answers for the latest search. Entries outlive a restart of the tree, so a fresh search
 * begins with clear().
 */
#include "game/rules/MoveSearch.h"

#include <algorithm>

#include "game/rules/BoardTables.h"

namespace {

bool insideGrid(int x, int y) {
  return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize;
}

}  // namespace

bool isAllEmptyCells(const std::int32_t* status, int x, int y, int dx, int dy, int count) {
  for (int k = 1; k < count; ++k) {
    const int cx = x + k * dx;
    const int cy = y + k * dy;
    if (!insideGrid(cx, cy) || status[holeIndex(cx, cy)] != GRID_EMPTY)
      return false;
  }
  return true;
}

void MoveSearch::clear() {
  length_.fill(-1);
  via_.fill(-1);
  nodeCount_ = 0;
  touchedCount_ = 0;
}

void MoveSearch::seedEntry(int hole, int pathLength) {
  if (hole < 0 || hole >= kGridCellCount)
    return;
  length_[hole] = static_cast<std::int16_t>(pathLength);
  // Without a node no path can be rebuilt, so pathFromStart() gives 0 for this hole until the
  // search replaces the entry.
  via_[hole] = -1;
}

void MoveSearch::searchPiece(const std::int32_t* status, int x0, int y0) {
  clear();
  // A piece that is not on a cell of the grid has no move.
  if (!insideGrid(x0, y0))
    return;
  searchJumps(status, x0, y0, x0, y0, 0);
  // Steps come last: a neighbour already reached by a longer hop chain gets length 1, while nodes
  // below it in the tree keep their own route.
  addSteps(status, x0, y0);
}

void MoveSearch::searchJumps(const std::int32_t* status, int originX, int originY, int x, int y,
                             int baseLength) {
  if (!insideGrid(x, y))
    return;
  status_ = status;
  originIndex_ = insideGrid(originX, originY) ? holeIndex(originX, originY) : -1;
  nodeCount_ = 0;
  nodes_[nodeCount_++] = {static_cast<std::int16_t>(holeIndex(x, y)), -1,
                          static_cast<std::int16_t>(baseLength)};
  searchFrom(0);
}

void MoveSearch::addSteps(const std::int32_t* status, int x0, int y0) {
  // The steps name node 0 as their origin, so it must exist even when no hop search ran.
  if (nodeCount_ == 0) {
    nodes_[nodeCount_++] = {static_cast<std::int16_t>(holeIndex(x0, y0)), -1, 0};
  }
  for (const auto& offset : board_tables::neighbor_offsets) {
    const int nx = x0 + offset[0];
    const int ny = y0 + offset[1];
    if (insideGrid(nx, ny) && status[holeIndex(nx, ny)] == GRID_EMPTY) {
      record(holeIndex(nx, ny), 1, 0);
    }
  }
}

void MoveSearch::record(int hole, int length, int viaNode) {
  // A hole with both a length and a node is on the list already; new and seeded holes are added
  // here, once.
  if (length_[hole] < 0 || via_[hole] < 0)
    touched_[touchedCount_++] = static_cast<std::int16_t>(hole);
  length_[hole] = static_cast<std::int16_t>(length);
  via_[hole] = static_cast<std::int16_t>(viaNode);
}

void MoveSearch::searchFrom(int nodeId) {
  const int cell = nodes_[nodeId].cell;
  const int x = cell / kGridSize;
  const int y = cell % kGridSize;
  const int landings = nodes_[nodeId].depth + 1;
  for (const auto& offset : board_tables::neighbor_offsets) {
    const int dx = offset[0];
    const int dy = offset[1];
    int j = 1;
    int qx = x + dx;
    int qy = y + dy;
    bool found = false;
    while (insideGrid(qx, qy)) {
      const std::int32_t s = status_[holeIndex(qx, qy)];
      if (s == GRID_OFF_BOARD)
        break;
      if (s >= 0) {
        found = true;
        break;
      }
      ++j;
      qx += dx;
      qy += dy;
    }
    if (!found || holeIndex(qx, qy) == originIndex_)
      continue;
    // The landing mirrors the start across the piece hopped over. With x 4, dx 1 and the first
    // piece at x 7, j is 3: the landing is x 10, and x 8 and 9 must be empty.
    const int lx = x + 2 * j * dx;
    const int ly = y + 2 * j * dy;
    if (!insideGrid(lx, ly) || status_[holeIndex(lx, ly)] != GRID_EMPTY)
      continue;
    if (j >= 2 && !isAllEmptyCells(status_, qx, qy, dx, dy, j))
      continue;
    const int landing = holeIndex(lx, ly);
    // A node is made only for a hole's first entry, so there is at most one per cell besides the
    // root. This bounds both nodes_ and the recursion.
    if (length_[landing] < 0) {
      record(landing, landings, nodeId);
      const int child = static_cast<int>(nodeCount_++);
      nodes_[child] = {static_cast<std::int16_t>(landing), static_cast<std::int16_t>(nodeId),
                       static_cast<std::int16_t>(landings)};
      searchFrom(child);
    } else if (length_[landing] > landings) {
      record(landing, landings, nodeId);
    }
  }
}

int MoveSearch::pathFromStart(int hole, std::array<std::int16_t, kMaxPathNodes>& out) const {
  if (hole < 0 || hole >= kGridCellCount || via_[hole] < 0)
    return 0;
  int count = 0;
  out[count++] = static_cast<std::int16_t>(hole);
  for (int node = via_[hole]; node > 0; node = nodes_[node].parent) {
    out[count++] = nodes_[node].cell;
  }
  std::reverse(out.begin(), out.begin() + count);
  return count;
}
