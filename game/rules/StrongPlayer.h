#pragma once

#include <optional>

#include "game/rules/ComputerPlayer.h"
#include "game/rules/Position.h"

// The strong computer player: a look-ahead over the seat's own next two moves (three for the
// best few in a two-seat match), with the rival's best reply between them when only one other
// seat plays, rated by the single steps from its pieces to the tip of its target corner
// (StrongSearch.h). It keeps the normal player's courtesy: no move ends on the one way out of
// other seats' pieces deep in its target corner. It keeps no state between calls.
namespace strong_player {

// Single steps between two holes (grid indices) on an empty board.
int stepDistance(int holeA, int holeB);
// The steps the seat's pieces still have to go to the holes nearest its target tip: 0 when
// its ten pieces fill the target corner.
int remainingCost(const Position& position, int seatIndex);

}  // namespace strong_player

// The seat's move, or nothing when none of its pieces has a move.
std::optional<ComputerMove> chooseStrongMove(const Position& position, int seatIndex);
