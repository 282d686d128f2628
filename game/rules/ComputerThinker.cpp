#include "game/rules/ComputerThinker.h"

#include <utility>

#include "game/rules/StrongPlayer.h"
#include "game/rules/ZobristKeys.h"

class GameSearch {};

std::vector<std::uint64_t> ownPositionKeys(const Match& match, int seatIndex) {
  std::vector<std::uint64_t> keys;
  const std::vector<Match::PlayedMove>& history = match.history();
  // Backwards from now: the key after each move is the key before the next one.
  std::uint64_t key = zobrist::positionKey(match.position());
  for (std::size_t k = history.size(); k-- > 0;) {
    const Match::PlayedMove& played = history[k];
    const int seat = match.position().piece(played.piece).seat;
    if (seat == seatIndex)
      keys.push_back(key);
    key ^= zobrist::pieceKey(played.to, seat) ^ zobrist::pieceKey(played.from, seat);
  }
  return {keys.rbegin(), keys.rend()};
}

ComputerThinker::ComputerThinker(const Match& match, ComputerLevel level)
    : position_(match.position()), level_(level) {
  const SeatTurn* seat = match.isSettled() ? nullptr : match.seatOnTurn();
  if (!seat) {
    finish(std::nullopt);
    return;
  }
  seat_ = seat->seatIndex;
  ownKeys_ = ownPositionKeys(match, seat_);
}

ComputerThinker::ComputerThinker(const Position& position, int seatIndex, ComputerLevel level)
    : position_(position), seat_(seatIndex), level_(level) {}

ComputerThinker::~ComputerThinker() = default;
ComputerThinker::ComputerThinker(ComputerThinker&&) noexcept = default;
ComputerThinker& ComputerThinker::operator=(ComputerThinker&&) noexcept = default;

bool ComputerThinker::think(std::int64_t nodes) {
  if (done_ || nodes <= 0)
    return done_;
  ++nodesUsed_;
  switch (level_) {
    case CL_HARD:
    case CL_EXPERT:
      finish(chooseStrongMove(position_, seat_));
      break;
    case CL_EASY:
    case CL_NORMAL:
      finish(chooseComputerMove(position_, seat_));
      break;
  }
  return done_;
}

void ComputerThinker::finish(std::optional<ComputerMove> move) {
  move_ = std::move(move);
  done_ = true;
}

std::int64_t ComputerThinker::sliceNodes(ComputerLevel level) {
  (void)level;
  return 1;
}
