/*
 * Moves a match from one seat's turn to the next and keeps the finishing places. endMove marks the
 * mover done and ranks it if it has just finished; passTurn then looks for the next unfinished
 * seat, counts rounds and applies the round limit. Both take a new place by raising
 * finishGameCount in the shared MatchTurns. endMove has to come first, because it finds the mover
 * through curPlayerIndex, which passTurn moves on.
 */
#include "game/rules/TurnCycle.h"

#include "game/rules/BoardTables.h"
#include "game/rules/MoveSearch.h"

SeatTurn* MatchTurns::current() {
  if (curPlayerIndex < 0 || curPlayerIndex >= static_cast<int>(seats.size()))
    return nullptr;
  return &seats[static_cast<std::size_t>(curPlayerIndex)];
}

const SeatTurn* MatchTurns::current() const {
  return const_cast<MatchTurns*>(this)->current();
}

bool isGameOver(const MatchTurns& turns) {
  for (const SeatTurn& seat : turns.seats) {
    if (!seat.isFinished())
      return false;
  }
  return true;
}

bool isAllLeftPlayerIsAI(const MatchTurns& turns) {
  for (const SeatTurn& seat : turns.seats) {
    // Finished is finished, whatever the round: a stored match read in its first round credits
    // its finished seats with round 0.
    if (seat.playerType == PT_HUMAN && !seat.isFinished())
      return false;
  }
  return true;
}

bool isLonePersonLeft(const MatchTurns& turns) {
  int unfinished = 0;
  bool person = false;
  for (const SeatTurn& seat : turns.seats) {
    if (seat.isFinished())
      continue;
    ++unfinished;
    // Overwritten by each unfinished seat, which is enough: the value is used only when there was
    // exactly one.
    person = seat.playerType == PT_HUMAN;
  }
  return turns.seats.size() >= 2 && unfinished == 1 && person;
}

bool isSeatFinished(const std::int32_t* status, int seatIndex) {
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return false;
  const int target = targetSeat(seatIndex);
  for (const auto& hole : board_tables::area_grids[target]) {
    if (status[holeIndex(hole[0], hole[1])] != seatIndex)
      return false;
  }
  return true;
}

TurnChange passTurn(MatchTurns& turns) {
  TurnChange change;
  if (isGameOver(turns)) {
    change.settled = true;
    return change;
  }
  if (turns.gameStep < 1 && turns.curPlayerIndex == 0)
    turns.gameStep = 1;

  const int count = static_cast<int>(turns.seats.size());
  if (count > 1) {
    // Once round the table at most: back to the mover when every other seat has finished.
    for (int advance = 0; advance < count; ++advance) {
      turns.curPlayerIndex = (turns.curPlayerIndex + 1) % count;
      // Counted before the finished test, so passing over a start seat that has finished still
      // begins a round. With three seats, start 0 finished and seat 2 handing on in round 5, the
      // loop steps to 0, makes it round 6 and stops at 1.
      if (turns.curPlayerIndex == turns.startPlayerIndex)
        ++turns.gameStep;
      if (!turns.current()->isFinished())
        break;
    }
  }

  SeatTurn* next = turns.current();
  if (next) {
    next->state = PS_WAIT_MOVE;
    change.humanToMove = next->playerType == PT_HUMAN;
  }

  if (turns.gameStep >= MatchTurns::kRoundLimit && isAllLeftPlayerIsAI(turns)) {
    change.settled = true;
    change.roundLimit = true;
    // Raised once for all seats still playing, so they share a place: with finishGameCount at 2,
    // each of them gets 3.
    change.sharedPlace = ++turns.finishGameCount;
    for (std::size_t i = 0; i < turns.seats.size(); ++i) {
      SeatTurn& seat = turns.seats[i];
      if (seat.isFinished())
        continue;
      seat.completeOrder = change.sharedPlace;
      seat.completeStep = turns.gameStep;
      change.ranked.push_back(static_cast<int>(i));
    }
  }
  return change;
}

int endMove(MatchTurns& turns, const std::int32_t* status) {
  const SeatTurn* mover = turns.current();
  return endMove(turns, mover != nullptr && isSeatFinished(status, mover->seatIndex));
}

int endMove(MatchTurns& turns, bool moverFinished) {
  SeatTurn* mover = turns.current();
  if (!mover)
    return 0;
  mover->state = PS_MOVE_DONE;
  // A seat that already has a place keeps it; ranking it again would raise finishGameCount and
  // spoil the places of later finishers.
  if (mover->isFinished() || !moverFinished)
    return 0;
  mover->completeOrder = ++turns.finishGameCount;
  mover->completeStep = turns.gameStep;
  return mover->completeOrder;
}

bool seatHasMove(const std::int32_t* status, int seatIndex) {
  MoveSearch search;
  for (int cell = 0; cell < kGridCellCount; ++cell) {
    if (status[cell] != seatIndex)
      continue;
    search.searchPiece(status, cell / kGridSize, cell % kGridSize);
    if (!search.touchedHoles().empty())
      return true;
  }
  return false;
}
