#include "game/rules/GameSearch.h"

#include <algorithm>

#include "game/rules/SearchMoves.h"
#include "game/rules/ZobristKeys.h"

namespace {

constexpr int kInfinity = 1'000'000;
constexpr int kWinZone = GameSearch::kWin - 1'000;
// A node this close to the end of the move pool is rated without its moves.
constexpr int kPoolReserve = 512;
constexpr std::int32_t kHistoryMost = (1 << 18) - 1;
// A gain this high is a move that finishes its seat (SearchBoard::gain).
constexpr int kFinishing = 64;
// Under the rule against spoiling a seat may finish with this many pieces outside its corner,
// the home seat's pieces that never left holding the rest.
constexpr int kMostOutsideAntiSpoil = 4;
constexpr std::uint64_t kRivalsKey = 0x9E3779B97F4A7C15ULL;

// Wins are kept in the table as counted from the node, not from the root.
int toTable(int score, int ply) {
  if (score > kWinZone)
    return score + ply;
  if (score < -kWinZone)
    return score - ply;
  return score;
}

int fromTable(int score, int ply) {
  if (score > kWinZone)
    return score - ply;
  if (score < -kWinZone)
    return score + ply;
  return score;
}

std::size_t historyIndex(const SearchMove& move) {
  return static_cast<std::size_t>(move.from) * kGridCellCount + static_cast<std::size_t>(move.to);
}

}  // namespace

GameSearch::GameSearch(const Position& position, int seat, const std::vector<std::uint64_t>& avoid,
                       const SearchSettings& settings)
    : board_(position, settings.finishRule),
      seat_(seat),
      settings_(settings),
      pool_(kPoolSize),
      history_(static_cast<std::size_t>(kGridCellCount) * kGridCellCount) {
  if (settings_.useTable)
    table_ = std::make_unique<TranspositionTable>(16);
  for (int other = 0; other < kSeatCount; ++other) {
    if (other != seat && board_.plays(other) && !board_.isFinished(other))
      rivals_.push_back(other);
  }
  manySeats_ = rivals_.size() > 1;
  if (manySeats_ && settings_.ownMovesOnly && settings_.predictedRounds > 0)
    forecast_ = std::make_unique<RivalForecast>(position, seat, rivals_, settings_.predictedRounds);
  if (settings_.ownMovesOnly && rivals_.size() > 1)
    rivals_.clear();
  const int count = search_moves::generate(board_, seat, moveSearch_, pool_.data(), kPoolSize);
  for (int k = 0; k < count; ++k) {
    board_.make(pool_[static_cast<std::size_t>(k)]);
    const bool repeats = std::find(avoid.begin(), avoid.end(), board_.key()) != avoid.end();
    board_.unmake(pool_[static_cast<std::size_t>(k)]);
    if (!repeats)
      rootMoves_.push_back(pool_[static_cast<std::size_t>(k)]);
  }
  // When every move gives an earlier position, one of them is still better than none.
  if (rootMoves_.empty())
    rootMoves_.assign(pool_.begin(), pool_.begin() + count);
  search_moves::sort(rootMoves_.data(), static_cast<int>(rootMoves_.size()));
  if (rootMoves_.empty()) {
    done_ = true;
    return;
  }
  choice_ = {rootMoves_[0].from, rootMoves_[0].to};
  if (rootMoves_.size() == 1 || settings_.maxDepth < 1) {
    done_ = true;
    return;
  }
  depth_ = 1;
  startIteration();
}

GameSearch::~GameSearch() = default;

int GameSearch::nextLayer(int layer) const {
  if (rivals_.empty())
    return seat_;
  if (settings_.bestReply && rivals_.size() > 1)
    return layer == seat_ ? kRivals : seat_;
  for (int k = 1; k <= kSeatCount; ++k) {
    const int next = (layer + k) % kSeatCount;
    if (next == seat_ || std::find(rivals_.begin(), rivals_.end(), next) != rivals_.end())
      return next;
  }
  return seat_;
}

std::uint64_t GameSearch::frameKey(int layer) const {
  return board_.key() ^ (layer == kRivals ? kRivalsKey : zobrist::kTable.toMove[layer]);
}

int GameSearch::rate() const {
  int own = board_.cost(seat_);
  if (settings_.rearCharge > 0 && !board_.isFinished(seat_))
    own += settings_.rearCharge * board_.rearSteps(seat_);
  if (rivals_.empty())
    return -own;
  int leader = kInfinity;
  for (const int rival : rivals_)
    leader = std::min(leader, board_.cost(rival));
  return leader * settings_.rivalQuarters / 4 - own;
}

void GameSearch::startIteration() {
  top_ = 0;
  Frame& root = stack_[0];
  root = Frame{};
  root.depth = depth_;
  root.layer = seat_;
  root.alpha = root.alphaStart = -kInfinity;
  root.beta = root.betaStart = kInfinity;
  root.best = -kInfinity;
  root.entered = true;
  root.count = static_cast<int>(rootMoves_.size());
  std::copy(rootMoves_.begin(), rootMoves_.end(), pool_.begin());
  rootDone_ = 0;
}

bool GameSearch::run(std::int64_t nodes) {
  std::int64_t used = 0;
  while (!done_) {
    Frame& frame = stack_[static_cast<std::size_t>(top_)];
    if (!frame.entered) {
      // A node costs one, and the next node entered also pays for the moves listed before it.
      const std::int64_t cost = 1 + pendingCost_;
      if (nodes_ + cost > settings_.budget) {
        stop();
        break;
      }
      if (used + cost > nodes) {
        // What this slice has left goes to the moves listed; the node waits for the next one.
        const std::int64_t paid = std::min(pendingCost_, nodes - used);
        nodes_ += paid;
        pendingCost_ -= paid;
        return false;
      }
      nodes_ += cost;
      used += cost;
      pendingCost_ = 0;
      frame.entered = true;
      if (!resolve(frame)) {
        listMoves(frame);
        continue;
      }
    } else if (!frame.cut && frame.next < frame.count) {
      pushChild(frame);
      continue;
    } else {
      finishFrame(frame);
      if (top_ == 0) {
        finishIteration();
        continue;
      }
    }
    const int value = frame.best;
    --top_;
    takeValue(stack_[static_cast<std::size_t>(top_)], value);
  }
  return done_;
}

bool GameSearch::resolve(Frame& frame) {
  const Frame& parent = stack_[static_cast<std::size_t>(top_ - 1)];
  const SearchMove& last = parent.current;
  if (last.from >= 0 && board_.isFinished(last.seat)) {
    frame.best = last.seat == seat_ ? kWin - frame.ply : frame.ply - kWin;
    return true;
  }
  const int poolLeft = kPoolSize - (parent.first + parent.count);
  if (frame.depth <= 0 || frame.ply >= kMaxPly || poolLeft < kPoolReserve) {
    if (settings_.finishingLeaves && rivals_.size() == 1 && frame.layer != kRivals &&
        canFinishNow(frame.layer)) {
      const int ply = frame.ply + 1;
      frame.best = frame.layer == seat_ ? kWin - ply : ply - kWin;
      return true;
    }
    frame.best = rate();
    return true;
  }
  frame.key = frameKey(frame.layer);
  if (!table_)
    return false;
  const TranspositionTable::Entry* entry = table_->find(frame.key);
  // Only a rating to the very same depth, so that the table changes how fast the search is,
  // never what it finds.
  if (!entry || entry->depth != frame.depth)
    return false;
  const int score = fromTable(entry->score, frame.ply);
  if (entry->bound == TranspositionTable::kExact ||
      (entry->bound == TranspositionTable::kLower && score >= frame.beta) ||
      (entry->bound == TranspositionTable::kUpper && score <= frame.alpha)) {
    frame.best = score;
    return true;
  }
  return false;
}

bool GameSearch::canFinishNow(int seat) {
  const int outside = board_.pieceCount(seat) - board_.homeCount(seat);
  const int most = settings_.finishRule == FinishRule::AntiSpoil ? kMostOutsideAntiSpoil : 1;
  if (outside < 1 || outside > most)
    return false;
  for (int slot = 0; slot < board_.pieceCount(seat); ++slot) {
    const int from = board_.holeOf(seat, slot);
    if (board_.inTarget(seat, from))
      continue;
    // Listing a piece's moves costs about a node.
    ++pendingCost_;
    moveSearch_.searchPiece(board_.status(), from / kGridSize, from % kGridSize);
    for (const std::int16_t to : moveSearch_.touchedHoles()) {
      if (!board_.inTarget(seat, to))
        continue;
      SearchMove move;
      move.from = static_cast<std::int16_t>(from);
      move.to = to;
      move.seat = static_cast<std::int8_t>(seat);
      move.slot = static_cast<std::int8_t>(slot);
      board_.make(move);
      const bool finished = board_.isFinished(seat);
      board_.unmake(move);
      if (finished)
        return true;
    }
  }
  return false;
}

void GameSearch::listMoves(Frame& frame) {
  const Frame& parent = stack_[static_cast<std::size_t>(top_ - 1)];
  frame.first = parent.first + parent.count;
  SearchMove* out = pool_.data() + frame.first;
  const int capacity = kPoolSize - frame.first;
  int count = 0;
  if (frame.layer == kRivals) {
    for (const int rival : rivals_)
      count += search_moves::generate(board_, rival, moveSearch_, out + count, capacity - count);
  } else {
    count = search_moves::generate(board_, frame.layer, moveSearch_, out, capacity);
  }
  // Listing the moves costs as much as visiting many nodes, more the more moves there are:
  // charged, a budget takes about as long in every kind of position.
  pendingCost_ += count / settings_.movesPerNode;
  frame.best = isMax(frame.layer) ? -kInfinity : kInfinity;
  if (count == 0) {
    // Walled in: the turn passes.
    out[0] = SearchMove{};
    frame.count = 1;
    return;
  }
  if (settings_.breadth > 0 && count > settings_.breadth) {
    search_moves::keepFirst(out, count, settings_.breadth);
    count = settings_.breadth;
  }
  SearchMove tableMove;
  if (table_) {
    if (const TranspositionTable::Entry* entry = table_->find(frame.key)) {
      tableMove.from = entry->from;
      tableMove.to = entry->to;
    }
  }
  const auto& killers = killers_[static_cast<std::size_t>(frame.ply)];
  for (int k = 0; k < count; ++k) {
    SearchMove& move = out[k];
    if (move.from == tableMove.from && move.to == tableMove.to)
      move.order = 1 << 30;
    else if (move.order >= kFinishing)
      move.order = (1 << 30) - 1;
    else if (move.sameAs(killers[0]))
      move.order = 1 << 29;
    else if (move.sameAs(killers[1]))
      move.order = 1 << 28;
    else
      move.order = ((move.order + 32) << 18) + history_[historyIndex(move)];
  }
  // Each move is picked when its turn comes (pushChild): after a cut the rest need no order.
  frame.count = count;
}

void GameSearch::pushChild(Frame& parent) {
  // The root's moves come in their own order.
  if (top_ > 0)
    search_moves::bringFirst(pool_.data() + parent.first, parent.next, parent.count);
  parent.current = pool_[static_cast<std::size_t>(parent.first + parent.next++)];
  board_.make(parent.current);
  // The rivals' expected answers, after the seat's first moves.
  if (forecast_)
    parent.predictedMade = forecast_->make(board_, parent.ply, moveSearch_, parent.ply == 0);
  Frame& child = stack_[static_cast<std::size_t>(++top_)];
  child = Frame{};
  child.depth = parent.depth - 1;
  child.ply = parent.ply + 1;
  child.layer = nextLayer(parent.layer);
  child.alpha = child.alphaStart = parent.alpha;
  child.beta = child.betaStart = parent.beta;
}

void GameSearch::takeValue(Frame& parent, int value) {
  // A root move's own progress counts more: the plan's later moves meet a changed board.
  if (top_ == 0 && manySeats_ && settings_.firstMoveQuarters > 0 && value < kWinZone &&
      value > -kWinZone)
    value -= board_.cost(seat_) * settings_.firstMoveQuarters / 4;
  if (forecast_)
    forecast_->unmake(board_, parent.predictedMade);
  board_.unmake(parent.current);
  if (top_ == 0)
    ++rootDone_;
  if (isMax(parent.layer)) {
    if (value > parent.best) {
      parent.best = value;
      parent.bestMove = parent.current;
    }
    parent.alpha = std::max(parent.alpha, value);
  } else {
    if (value < parent.best) {
      parent.best = value;
      parent.bestMove = parent.current;
    }
    parent.beta = std::min(parent.beta, value);
  }
  if (parent.alpha < parent.beta || parent.current.from < 0)
    return;
  parent.cut = true;
  auto& killers = killers_[static_cast<std::size_t>(parent.ply)];
  if (!parent.current.sameAs(killers[0])) {
    killers[1] = killers[0];
    killers[0] = parent.current;
  }
  std::int32_t& history = history_[historyIndex(parent.current)];
  history = std::min(kHistoryMost, history + parent.depth * parent.depth);
}

void GameSearch::finishFrame(Frame& frame) {
  if (!table_ || top_ == 0)
    return;
  TranspositionTable::Entry entry;
  entry.key = frame.key;
  entry.score = static_cast<std::int16_t>(toTable(frame.best, frame.ply));
  entry.from = frame.bestMove.from;
  entry.to = frame.bestMove.to;
  entry.depth = static_cast<std::int8_t>(frame.depth);
  if (frame.best <= frame.alphaStart)
    entry.bound = TranspositionTable::kUpper;
  else if (frame.best >= frame.betaStart)
    entry.bound = TranspositionTable::kLower;
  else
    entry.bound = TranspositionTable::kExact;
  table_->store(entry);
}

void GameSearch::finishIteration() {
  const Frame& root = stack_[0];
  choice_ = {root.bestMove.from, root.bestMove.to};
  score_ = root.best;
  completedDepth_ = depth_;
  // The best move first in the next iteration, the others in their first order.
  const auto best = std::find_if(rootMoves_.begin(), rootMoves_.end(),
                                 [&root](const SearchMove& m) { return m.sameAs(root.bestMove); });
  if (best != rootMoves_.end())
    std::rotate(rootMoves_.begin(), best, best + 1);
  if (depth_ >= settings_.maxDepth || depth_ >= kMaxPly || score_ > kWinZone ||
      score_ < -kWinZone) {
    done_ = true;
    return;
  }
  ++depth_;
  startIteration();
}

void GameSearch::stop() {
  // The first root move searched is the last iteration's best: a move that beat it is better.
  const Frame& root = stack_[0];
  if (rootDone_ > 0)
    choice_ = {root.bestMove.from, root.bestMove.to};
  done_ = true;
}
