/*
 * Steps a copied position along a copied move history. shown_ counts the moves played so far, so
 * moves_[shown_] is the next to play and moves_[shown_ - 1] the last one played; seek() gets
 * anywhere by single steps.
 */
#include "game/rules/MatchReplay.h"

#include <algorithm>

MatchReplay::MatchReplay(const Match& match)
    : moves_(match.history()), position_(match.position()), finalRound_(match.gameStep()) {
  // Back to the start: each move undone, the last one first.
  for (std::size_t i = moves_.size(); i-- > 0;)
    position_.movePiece(moves_[i].piece, moves_[i].from);
}

const Match::PlayedMove* MatchReplay::lastMove() const {
  return shown_ > 0 ? &moves_[static_cast<std::size_t>(shown_ - 1)] : nullptr;
}

int MatchReplay::round() const {
  if (moves_.empty())
    return finalRound_;
  // The stored turn state is from before the move, so it gives the round the move was made in.
  // Shown counts 0 and 1 both read the first move.
  return moves_[static_cast<std::size_t>(std::max(shown_ - 1, 0))].turns.gameStep;
}

bool MatchReplay::stepForward() {
  if (shown_ >= moveCount())
    return false;
  const Match::PlayedMove& move = moves_[static_cast<std::size_t>(shown_)];
  position_.movePiece(move.piece, move.to);
  ++shown_;
  return true;
}

bool MatchReplay::stepBack() {
  if (shown_ <= 0)
    return false;
  // Lowered first: going back from 3 undoes moves_[2].
  --shown_;
  const Match::PlayedMove& move = moves_[static_cast<std::size_t>(shown_)];
  position_.movePiece(move.piece, move.from);
  return true;
}

void MatchReplay::seek(int moves) {
  const int target = std::clamp(moves, 0, moveCount());
  while (shown_ < target)
    stepForward();
  while (shown_ > target)
    stepBack();
}
