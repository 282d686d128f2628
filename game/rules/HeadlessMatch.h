#pragma once

#include <utility>
#include <vector>

#include "game/rules/MatchResult.h"
#include "game/rules/Position.h"
#include "game/rules/TurnCycle.h"

// A whole match without nodes: the position, the turn cycle and the computer player, with
// moves made at once. It takes the same steps as the board's periodic step, so a match
// played here ends exactly as on the board.
class HeadlessMatch {
 public:
  struct Seat {
    int seatIndex;
    int playerType;
  };

  // A new match: the seats in seat-list order, each with its ten pieces on its home corner.
  explicit HeadlessMatch(const std::vector<Seat>& seats);
  // A match from a position and its turn state.
  HeadlessMatch(const Position& position, const MatchTurns& turns);

  const Position& position() const { return position_; }
  const MatchTurns& turns() const { return turns_; }
  bool isSettled() const { return settled_; }

  // What the board's periodic step does for the seat on turn: pass a done turn, move a
  // computer seat (or pass when it is walled in), pass a finished or walled-in human seat.
  // False when nothing happened: the match is settled, or a human seat is to move.
  bool advance();
  // The seat on turn, waiting, moves its piece to an empty hole it can reach. False, and
  // nothing changes, when the move is not legal now.
  bool playMove(int pieceIndex, int destination);
  // Advances until the match is settled or a human seat is to move, at most maxSteps times (a
  // human walled in for ever beside deadlocked computers would pass for ever).
  void playOn(int maxSteps = 1'000'000);

  MatchResult result() const { return describeResult(turns_, position_.statusArray()); }

 private:
  void applyMove(int pieceIndex, int destination);

  Position position_;
  MatchTurns turns_;
  bool settled_ = false;
};
