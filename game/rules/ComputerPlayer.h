#pragma once

#include <optional>
#include <vector>

#include "game/rules/MoveSearch.h"
#include "game/rules/Position.h"

// The computer player: a one-move look-ahead with a fixed rating, over a position alone.
// For seat s with target area g and its tip t, a hole (x, y) is rated by
//   T: the distances to the holes of g that s has not filled,
//   C: the distances to the pieces of s still outside g,
//   D: the distance to t,
// distances being |dx| + |dy| in grid coordinates. The moves of a piece are taken in
// ascending grid index, so equally rated destinations give the same choice everywhere.
struct ComputerMove {
  int piece = -1;         // index in the position's piece list
  std::vector<int> path;  // the landings as grid indices, start excluded, destination last
};

namespace computer_player {

// T(x, y) for the seat.
int countStepToEmptyTarget(const Position& position, int x, int y, int seatIndex);
// C(x, y) for the seat.
int countStepAllOutsideChess(const Position& position, int x, int y, int seatIndex);
// Whether (x, y) is one of the area's ten holes.
bool isCellInArea(int x, int y, int areaIndex);
// The pieces of other seats on the tip or the two holes next to it of the area, in piece-list
// order.
std::vector<int> innerPiecesOfArea(const Position& position, int areaIndex, int seatIndex);
// The hole on which the seat must not end its move, or -1: the one first hole of every move of
// the other seats' pieces deep in its target corner, when they have exactly one.
int excludedHole(const Position& position, int seatIndex);
// The best of the destinations of one piece, taken in the order given; -1 for none.
int bestDestination(const Position& position, int seatIndex, const std::vector<int>& destinations);
// What a move from `origin` to `destination` gains the seat.
int moveGain(const Position& position, int seatIndex, int origin, int destination);

}  // namespace computer_player

// The seat's move, or nothing when none of its pieces has a move (a finished seat is the turn
// cycle's business: it passes the turn without asking).
std::optional<ComputerMove> chooseComputerMove(const Position& position, int seatIndex);
