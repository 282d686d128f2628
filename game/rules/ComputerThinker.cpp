#include "game/rules/ComputerThinker.h"

#include <array>
#include <utility>

#include "game/rules/EasyPlayer.h"
#include "game/rules/GameSearch.h"
#include "game/rules/MoveSearch.h"
#include "game/rules/ZobristKeys.h"

namespace {

SearchSettings settingsFor(ComputerLevel level, FinishRule rule) {
  SearchSettings settings;
  settings.finishRule = rule;
  settings.ownMovesOnly = true;
  // Chosen by duels against the lab's sparring partner and the cost a move (docs/board.md).
  // Both levels count the rival's cost three quarters against their own (two seats; with more
  // the look-ahead is over the seat's own moves): a seat that would rather hold its rival up
  // than go forward ends more matches with no winner, each seat blocking the other's corner.
  settings.rivalQuarters = 3;
  if (level == CL_EXPERT) {
    settings.budget = 70'000;
    settings.breadth = 20;
    // Under the rule against spoiling it lost more matches than it won.
    settings.rearCharge = rule == FinishRule::OwnPieces ? 1 : 0;
    settings.finishingLeaves = true;
  } else {
    settings.budget = 18'000;
    settings.breadth = 12;
  }
  // With more rivals (measured against five normal seats): the rivals answer each of the
  // seat's first moves as the normal level would, and the first move's own progress counts
  // three times, since later moves meet a board that has changed more.
  settings.predictedRounds = 4;
  settings.firstMoveQuarters = 8;
  return settings;
}

// The move from one hole to another, with its path, or nothing for no move.
std::optional<ComputerMove> moveOf(const Position& position, const GameSearch::Choice& choice) {
  if (choice.from < 0)
    return std::nullopt;
  auto search = std::make_unique<MoveSearch>();
  search->searchPiece(position.statusArray(), choice.from / kGridSize, choice.from % kGridSize);
  std::array<std::int16_t, MoveSearch::kMaxPathNodes> nodes{};
  const int count = search->pathFromStart(choice.to, nodes);
  ComputerMove move;
  move.piece = position.pieceIndexOn(choice.from);
  move.path.assign(nodes.begin(), nodes.begin() + count);
  return move;
}

}  // namespace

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
    : position_(match.position()), level_(level), rule_(match.finishRule()) {
  const SeatTurn* seat = match.isSettled() ? nullptr : match.seatOnTurn();
  if (!seat) {
    finish(std::nullopt);
    return;
  }
  seat_ = seat->seatIndex;
  ownKeys_ = ownPositionKeys(match, seat_);
}

ComputerThinker::ComputerThinker(const Position& position, int seatIndex, ComputerLevel level,
                                 FinishRule rule)
    : position_(position), seat_(seatIndex), level_(level), rule_(rule) {}

ComputerThinker::~ComputerThinker() = default;
ComputerThinker::ComputerThinker(ComputerThinker&&) noexcept = default;
ComputerThinker& ComputerThinker::operator=(ComputerThinker&&) noexcept = default;

bool ComputerThinker::think(std::int64_t nodes) {
  if (done_ || nodes <= 0)
    return done_;
  switch (level_) {
    case CL_HARD:
    case CL_EXPERT:
      if (!search_)
        search_ =
            std::make_unique<GameSearch>(position_, seat_, ownKeys_, settingsFor(level_, rule_));
      search_->run(nodes);
      nodesUsed_ = search_->nodes();
      if (search_->isDone()) {
        finish(moveOf(position_, search_->choice()));
        search_.reset();
      }
      break;
    case CL_EASY:
      ++nodesUsed_;
      finish(moveOf(position_, chooseEasyMove(position_, seat_, ownKeys_, rule_)));
      break;
    case CL_NORMAL:
      ++nodesUsed_;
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
  switch (level) {
    case CL_HARD:
    case CL_EXPERT:
      return 3'000;
    case CL_EASY:
    case CL_NORMAL:
      break;
  }
  return 1;
}
