/*
 * Plays a match by plain calls: advance() asks nextTurnStep what the seat on turn does and carries
 * the answer out on match_ at once, and playOn() repeats this until a step changes nothing.
 */
#include "game/rules/HeadlessMatch.h"

#include "game/rules/TurnPolicy.h"

namespace {

MatchSetup setupOf(const std::vector<HeadlessMatch::Seat>& seats) {
  MatchSetup setup;
  for (const HeadlessMatch::Seat& seat : seats) {
    // Entries with an index outside the seats are dropped; if a seat is listed twice, the later
    // type stands.
    if (seat.seatIndex >= 0 && seat.seatIndex < kSeatCount)
      setup.seatTypes[static_cast<std::size_t>(seat.seatIndex)] = seat.playerType;
  }
  return setup;
}

}  // namespace

HeadlessMatch::HeadlessMatch(const std::vector<Seat>& seats) : HeadlessMatch(setupOf(seats)) {}

HeadlessMatch::HeadlessMatch(const MatchSetup& setup) : match_(setup) {
  match_.dealAll();
}

HeadlessMatch::HeadlessMatch(const Position& position, const MatchTurns& turns)
    : match_(position, turns) {}

bool HeadlessMatch::advance() {
  TurnStep step = nextTurnStep(match_);
  switch (step.kind) {
    case TurnStep::HandOn:
      match_.pass();
      return true;
    case TurnStep::Move:
      match_.playComputerMove(step.move);
      return true;
    case TurnStep::NoMove:
      // This only marks the seat done; the turn index stays, so handing on takes a further step.
      match_.passWithoutMove();
      return true;
    case TurnStep::Wait:
      break;
  }
  return false;
}

bool HeadlessMatch::playMove(int pieceIndex, int destination) {
  const SeatTurn* seat = match_.seatOnTurn();
  if (match_.isSettled() || !seat || seat->state != PS_WAIT_MOVE)
    return false;
  return match_.playMove(pieceIndex, destination);
}

void HeadlessMatch::playOn(int maxSteps) {
  for (int step = 0; step < maxSteps && advance(); ++step) {
  }
}
