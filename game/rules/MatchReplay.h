#pragma once

#include <vector>

#include "game/rules/Match.h"
#include "game/rules/Position.h"

// A finished match shown again move by move, from its history: the position before the first
// kept move, then after each move in turn. It holds copies, so stepping through it never
// touches the match it came from. A match resumed from a stored string kept its history only
// from there, so its replay starts there too.
class MatchReplay {
 public:
  explicit MatchReplay(const Match& match);

  int moveCount() const { return static_cast<int>(moves_.size()); }
  // How many moves the shown position has played, 0 .. moveCount().
  int shownMoves() const { return shown_; }
  const Position& position() const { return position_; }
  // The move that led to the shown position; null at the start.
  const Match::PlayedMove* lastMove() const;
  // The round of the shown position's last move, or of the first move at the start.
  int round() const;

  // False, and nothing changes, at the end or at the start.
  bool stepForward();
  bool stepBack();
  // Jumps to the position after that many moves, clamped to 0 .. moveCount().
  void seek(int moves);

 private:
  std::vector<Match::PlayedMove> moves_;
  Position position_;
  int shown_ = 0;
  int finalRound_ = 0;
};
