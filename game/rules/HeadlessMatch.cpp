/*
 * Drives a Match to its end without a board. advance() asks nextTurnStep what the seat on turn
 * needs, carries out that one step on the Match and tells whether anything happened; playOn()
 * repeats it until nothing does, and playMove() enters a move from outside in between. The Match
 * holds the state of play, and only the computer levels are kept beside it.
 */
#include "game/rules/HeadlessMatch.h"

#include "game/rules/TurnPolicy.h"

namespace {

MatchSetup setupOf(const std::vector<HeadlessMatch::Seat>& seats) {
  MatchSetup setup;
  // An entry with a seat index out of range is dropped; of two entries for one seat the later one
  // counts.
  for (const HeadlessMatch::Seat& seat : seats) {
    if (seat.seatIndex >= 0 && seat.seatIndex < kSeatCount)
      setup.seatTypes[static_cast<std::size_t>(seat.seatIndex)] = seat.playerType;
  }
  return setup;
}

HeadlessMatch::Levels levelsOf(const std::vector<HeadlessMatch::Seat>& seats) {
  HeadlessMatch::Levels levels{};
  for (const HeadlessMatch::Seat& seat : seats) {
    if (seat.seatIndex >= 0 && seat.seatIndex < kSeatCount)
      levels[static_cast<std::size_t>(seat.seatIndex)] = seat.level;
  }
  return levels;
}

}  // namespace

HeadlessMatch::HeadlessMatch(const std::vector<Seat>& seats)
    : HeadlessMatch(setupOf(seats), levelsOf(seats)) {}

HeadlessMatch::HeadlessMatch(const MatchSetup& setup, const Levels& levels)
    : match_(setup), levels_(levels) {
  // Match::mayMove refuses a piece that is off the board, so no move could be played before the
  // deal.
  match_.dealAll();
}

HeadlessMatch::HeadlessMatch(const Position& position, const MatchTurns& turns,
                             const Levels& levels)
    : match_(position, turns), levels_(levels) {}

ComputerLevel HeadlessMatch::level(int seatIndex) const {
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return CL_NORMAL;
  return levels_[static_cast<std::size_t>(seatIndex)];
}

bool HeadlessMatch::advance() {
  const SeatTurn* seat = match_.seatOnTurn();
  TurnStep step = nextTurnStep(match_, seat ? level(seat->seatIndex) : CL_NORMAL);
  switch (step.kind) {
    case TurnStep::HandOn:
      match_.pass();
      return true;
    case TurnStep::Move:
      match_.playComputerMove(step.move);
      return true;
    case TurnStep::NoMove:
      match_.passWithoutMove();
      return true;
    case TurnStep::Wait:
      break;
  }
  return false;
}

bool HeadlessMatch::playMove(int pieceIndex, int destination) {
  const SeatTurn* seat = match_.seatOnTurn();
  // Stricter than Match::playMove, which also accepts a seat already marked as moving.
  if (match_.isSettled() || !seat || seat->state != PS_WAIT_MOVE)
    return false;
  return match_.playMove(pieceIndex, destination);
}

void HeadlessMatch::playOn(int maxSteps) {
  for (int step = 0; step < maxSteps && advance(); ++step) {
  }
}
