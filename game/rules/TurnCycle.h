#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/BoardDefs.h"

// The turn cycle as plain values: who is on turn, the round count, finishing and ranking,
// the round limit. No nodes; GameBoard and the headless match both call it.

// One seat of the seat list.
struct SeatTurn {
  int seatIndex = 0;
  int playerType = PT_NONE;
  PlayerState state = PS_WAIT_MOVE;
  int completeOrder = 0;  // finishing place from 1; 0 while unfinished
  int completeStep = 0;   // round in which the seat finished; 0 while unfinished

  bool isFinished() const { return completeOrder >= 1; }
  bool operator==(const SeatTurn&) const = default;
};

// Counters and seats of a match; curPlayerIndex and startPlayerIndex are seat-list positions.
struct MatchTurns {
  static constexpr int kRoundLimit = 100;

  std::int32_t gameStep = 0;
  std::int32_t finishGameCount = 0;
  std::int32_t startPlayerIndex = 0;
  std::int32_t curPlayerIndex = 0;
  std::vector<SeatTurn> seats;

  // Null when the seat list is empty or the position is outside it.
  SeatTurn* current();
  const SeatTurn* current() const;
  bool operator==(const MatchTurns&) const = default;
};

// What handing the turn on did, for the view to show.
struct TurnChange {
  bool settled = false;      // the match is over (every seat finished, or the round limit)
  bool roundLimit = false;   // the round limit ranked the seats still playing
  bool humanToMove = false;  // a human seat is now on turn
  int sharedPlace = 0;       // the place the round limit gave
  std::vector<int> ranked;   // seat-list positions ranked by the round limit, in list order
};

// True when every seat has finished (also for an empty seat list).
bool isGameOver(const MatchTurns& turns);
// False as soon as one human seat has not finished (whatever round a finished one has).
bool isAllLeftPlayerIsAI(const MatchTurns& turns);
// True when every rival has finished and a person is the one seat left (a match of two seats or
// more).
bool isLonePersonLeft(const MatchTurns& turns);
// True when all ten holes of the seat's target corner hold its own pieces.
bool isSeatFinished(const std::int32_t* status, int seatIndex);

// Hands the turn on: the round count, skipping finished seats, the round limit.
TurnChange passTurn(MatchTurns& turns);
// The seat on turn has ended its move: it is done, and ranked when it has finished now.
// Returns its new place, or 0.
int endMove(MatchTurns& turns, const std::int32_t* status);
// The same, when the caller has decided by its own rule whether the mover has finished.
int endMove(MatchTurns& turns, bool moverFinished);
// True when some piece of the seat has a legal move.
bool seatHasMove(const std::int32_t* status, int seatIndex);
