#pragma once

#include <string>

class GameBoard;

namespace scenario {

// What is wrong with the board's data, or empty when nothing is: the grid status array has
// 121 holes, exactly where the hole views are; every piece on the board stands on a hole whose
// status is its seat; no two pieces share a hole; every occupied hole holds a piece of that
// seat; each seat has ten pieces. The text ends with the board state string, so a failure can
// be replayed.
std::string boardFaults(const GameBoard& board);

}  // namespace scenario
