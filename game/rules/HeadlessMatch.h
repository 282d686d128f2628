#pragma once

#include <array>
#include <vector>

#include "game/rules/ComputerLevel.h"
#include "game/rules/Match.h"

// A whole match without nodes: a Match driven by the turn policy, with moves made at once.
// It takes the same steps as the board's periodic step, so a match played here ends exactly
// as on the board.
class HeadlessMatch {
 public:
  struct Seat {
    int seatIndex;
    int playerType;
    ComputerLevel level = CL_NORMAL;  // for a computer seat
  };
  using Levels = std::array<ComputerLevel, kSeatCount>;  // by seat index

  // A new match of these seats (the seat list is in increasing seat index), dealt.
  explicit HeadlessMatch(const std::vector<Seat>& seats);
  explicit HeadlessMatch(const MatchSetup& setup, const Levels& levels = {});
  // A match from a position and its turn state.
  HeadlessMatch(const Position& position, const MatchTurns& turns, const Levels& levels = {});

  const Match& match() const { return match_; }
  ComputerLevel level(int seatIndex) const;
  const Position& position() const { return match_.position(); }
  const MatchTurns& turns() const { return match_.turns(); }
  bool isSettled() const { return match_.isSettled(); }

  // One step of the turn policy for the seat on turn: pass a done turn, move a computer seat
  // (or pass when it is walled in), pass a finished or walled-in human seat. False when
  // nothing happened: the match is settled, or a human seat is to move.
  bool advance();
  // The seat on turn, waiting, moves its piece to an empty hole it can reach. False, and
  // nothing changes, when the move is not legal now.
  bool playMove(int pieceIndex, int destination);
  // Advances until the match is settled or a human seat is to move, at most maxSteps times (a
  // human walled in for ever beside deadlocked computers would pass for ever).
  void playOn(int maxSteps = 1'000'000);

  MatchResult result() const { return match_.result(); }

 private:
  Match match_;
  Levels levels_{};
};
