#pragma once

#include <optional>

#include "game/rules/ComputerLevel.h"
#include "game/rules/ComputerPlayer.h"
#include "game/rules/Match.h"

// What the seat on turn does next; the board and the headless match both follow it.
struct TurnStep {
  enum Kind {
    Wait,    // a person is to move, a move is under way, or the match is settled
    HandOn,  // the seat is done, or has finished: the turn passes on
    Move,    // a computer seat plays `move`
    NoMove,  // the seat is walled in: it is done without a move
  };
  Kind kind = Wait;
  ComputerMove move;  // for Move
};

// A computer seat plays at `level`; its choice is thought out here at once.
TurnStep nextTurnStep(const Match& match, ComputerLevel level = CL_NORMAL);
// Whether the seat on turn is a computer seat waiting for its choice. A caller that thinks in
// slices (ComputerThinker) does so while this holds, and then takes computerTurnStep(choice);
// otherwise nextTurnStep gives the step without thinking.
bool isComputerChoosing(const Match& match);
// The step of a computer seat whose choice is `move` (nothing when walled in).
TurnStep computerTurnStep(const std::optional<ComputerMove>& move);
