/*
 * Decides what the seat on turn does next, reading the match but not changing it. nextTurnStep
 * thinks a computer move through to its end within the call. A caller that thinks in slices tests
 * isComputerChoosing instead and hands its result to computerTurnStep, where both ways meet, so a
 * choice gives the same step either way.
 */
#include "game/rules/TurnPolicy.h"

#include "game/rules/ComputerThinker.h"

namespace {

// The seat on turn waiting for its move and not finished, or null.
const SeatTurn* seatToMove(const Match& match) {
  const SeatTurn* seat = match.isSettled() ? nullptr : match.seatOnTurn();
  if (!seat || seat->state != PS_WAIT_MOVE || seat->isFinished())
    return nullptr;
  return seat;
}

}  // namespace

bool isComputerChoosing(const Match& match) {
  const SeatTurn* seat = seatToMove(match);
  return seat && seat->playerType == PT_COMPUTER;
}

TurnStep computerTurnStep(const std::optional<ComputerMove>& move) {
  TurnStep step;
  if (move && !move->path.empty()) {
    step.kind = TurnStep::Move;
    step.move = *move;
  } else {
    step.kind = TurnStep::NoMove;
  }
  return step;
}

TurnStep nextTurnStep(const Match& match, ComputerLevel level) {
  TurnStep step;
  const SeatTurn* seat = match.isSettled() ? nullptr : match.seatOnTurn();
  if (!seat)
    return step;
  if (seat->state == PS_MOVE_DONE) {
    step.kind = TurnStep::HandOn;
    return step;
  }
  if (seat->state != PS_WAIT_MOVE)
    return step;
  // Tested before the computer branch, so a finished computer seat passes the turn on instead of
  // thinking about a move.
  if (seat->isFinished()) {
    step.kind = TurnStep::HandOn;
    return step;
  }
  if (seat->playerType == PT_COMPUTER) {
    ComputerThinker thinker(match, level);
    while (!thinker.think(ComputerThinker::sliceNodes(level))) {
    }
    return computerTurnStep(thinker.move());
  }
  if (seat->playerType == PT_HUMAN && !seatHasMove(match.position().statusArray(), seat->seatIndex))
    step.kind = TurnStep::NoMove;
  return step;
}
