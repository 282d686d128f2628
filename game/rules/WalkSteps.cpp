/*
 * Holds the walking distance between every two holes, worked out by a breadth-first search from
 * each hole on first use and only looked up afterwards. toTargetTip returns the table that starts
 * at the tip. It reads equally as the distance to the tip because a step between neighbours counts
 * the same both ways.
 */
#include "game/rules/WalkSteps.h"

#include <memory>

#include "game/rules/BoardTables.h"
#include "game/rules/Position.h"

namespace walk_steps {
namespace {

Table walkFrom(int start) {
  Table steps;
  steps.fill(-1);
  std::array<int, kGridCellCount> queue{};
  std::size_t head = 0;
  std::size_t tail = 0;
  steps[static_cast<std::size_t>(start)] = 0;
  queue[tail++] = start;
  while (head < tail) {
    const int cell = queue[head++];
    for (const auto& offset : board_tables::neighbor_offsets) {
      const int x = cell / kGridSize + offset[0];
      const int y = cell % kGridSize + offset[1];
      if (!Position::isHole(x, y))
        continue;
      const auto next = static_cast<std::size_t>(holeIndex(x, y));
      // The queue yields cells in order of distance, so the first count a hole gets is its
      // shortest. Skipping numbered holes also queues each one at most once, so kGridCellCount
      // entries are enough.
      if (steps[next] >= 0)
        continue;
      steps[next] = static_cast<std::int8_t>(steps[static_cast<std::size_t>(cell)] + 1);
      queue[tail++] = static_cast<int>(next);
    }
  }
  return steps;
}

struct AllTables {
  std::array<Table, kGridCellCount> from{};
  AllTables() {
    for (int cell = 0; cell < kGridCellCount; ++cell) {
      if (Position::isHole(cell))
        from[static_cast<std::size_t>(cell)] = walkFrom(cell);
      else
        from[static_cast<std::size_t>(cell)].fill(-1);
    }
  }
};

const AllTables& tables() {
  // Made once, on first use; 83 kB.
  static const std::unique_ptr<AllTables> all = std::make_unique<AllTables>();
  return *all;
}

}  // namespace

const Table& toTargetTip(int seatIndex) {
  const auto& tip = board_tables::area_grids[targetSeat(seatIndex)][0];
  return tables().from[static_cast<std::size_t>(holeIndex(tip[0], tip[1]))];
}

int between(int holeA, int holeB) {
  if (holeA < 0 || holeA >= kGridCellCount || holeB < 0 || holeB >= kGridCellCount)
    return -1;
  return tables().from[static_cast<std::size_t>(holeA)][static_cast<std::size_t>(holeB)];
}

}  // namespace walk_steps
