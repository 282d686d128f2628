#pragma once

#include <array>
#include <cstdint>

#include "game/rules/BoardDefs.h"

// Steps on the star between holes, walking from hole to neighbouring hole only (never across
// the cells outside the star), on an empty board.
namespace walk_steps {

using Table = std::array<std::int8_t, kGridCellCount>;  // -1 off the board

// The steps from every hole to the tip of the seat's target corner.
const Table& toTargetTip(int seatIndex);
// The steps between two holes; -1 when either is not a hole.
int between(int holeA, int holeB);

}  // namespace walk_steps
