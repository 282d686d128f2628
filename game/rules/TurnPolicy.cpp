/*
 * Decides the next step from the match without changing it; the caller carries it out. A settled
 * match or an empty turn gives Wait.
 */
#include "game/rules/TurnPolicy.h"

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
  // Still waiting to move although already ranked: pass on before a computer move is searched for.
  if (seat->isFinished()) {
    step.kind = TurnStep::HandOn;
    return step;
  }
  if (seat->playerType == PT_COMPUTER) {
    std::optional<ComputerMove> move = chooseMoveAtLevel(level, match.position(), seat->seatIndex);
    // An empty path counts as no move, so a Move step has at least one path node.
    if (move && !move->path.empty()) {
      step.kind = TurnStep::Move;
      step.move = std::move(*move);
    } else {
      step.kind = TurnStep::NoMove;
    }
    return step;
  }
  if (seat->playerType == PT_HUMAN && !seatHasMove(match.position().statusArray(), seat->seatIndex))
    step.kind = TurnStep::NoMove;
  return step;
}
