#include "game/rules/SearchBoard.h"

#include <algorithm>

#include "game/rules/BoardTables.h"
#include "game/rules/ZobristKeys.h"

namespace {

// A piece more than this many steps behind its seat's average is left behind ...
constexpr int kStragglerSlack = 4;
// ... and costs this much more for each step beyond.
constexpr int kStragglerCharge = 1;
// A hole of the target corner held by another seat's piece.
constexpr int kGuestCharge = 3;
// ... and more when it cannot leave: the corner would never fill. Only for the last few
// pieces of a seat there, so that no seat keeps its own pieces packed at home to charge others.
constexpr int kWalledGuestCharge = 20;
constexpr int kFewGuests = 3;
// A finishing move goes before every other.
constexpr int kFinishingGain = 100;

}  // namespace

SearchBoard::SearchBoard(const Position& position, FinishRule rule) : rule_(rule) {
  if (rule_ == FinishRule::AntiSpoil)
    stayers_ = homeStayers(position);
  for (int cell = 0; cell < kGridCellCount; ++cell)
    status_[static_cast<std::size_t>(cell)] = position.statusOf(cell);
  for (int seat = 0; seat < kSeatCount; ++seat)
    tipSteps_[static_cast<std::size_t>(seat)] = &walk_steps::toTargetTip(seat);
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    const auto seat = static_cast<std::size_t>(piece.seat);
    if (!piece.onBoard || pieceCounts_[seat] >= kAreaHoleCount)
      continue;
    holes_[seat][static_cast<std::size_t>(pieceCounts_[seat]++)] =
        static_cast<std::int16_t>(piece.hole);
    stepSums_[seat] += tipSteps(piece.seat, piece.hole);
    homeCounts_[seat] += inTarget(piece.seat, piece.hole) ? 1 : 0;
    key_ ^= zobrist::pieceKey(piece.hole, piece.seat);
  }
}

void SearchBoard::make(const SearchMove& move) {
  if (move.from < 0)
    return;
  const int seat = move.seat;
  const auto s = static_cast<std::size_t>(seat);
  status_[static_cast<std::size_t>(move.from)] = GRID_EMPTY;
  status_[static_cast<std::size_t>(move.to)] = seat;
  holes_[s][static_cast<std::size_t>(move.slot)] = move.to;
  stepSums_[s] += tipSteps(seat, move.to) - tipSteps(seat, move.from);
  homeCounts_[s] += (inTarget(seat, move.to) ? 1 : 0) - (inTarget(seat, move.from) ? 1 : 0);
  key_ ^= zobrist::pieceKey(move.from, seat) ^ zobrist::pieceKey(move.to, seat);
  if (rule_ == FinishRule::AntiSpoil && madeCount_ < movedStayer_.size()) {
    const auto from = static_cast<std::size_t>(move.from);
    const bool stayer = stayers_.test(from);
    movedStayer_[madeCount_++] = stayer;
    if (stayer) {
      stayers_.reset(from);
      // A move inside its home corner does not leave home.
      if (homeCornerOf(move.to) == seat)
        stayers_.set(static_cast<std::size_t>(move.to));
    }
  }
}

void SearchBoard::unmake(const SearchMove& move) {
  if (move.from < 0)
    return;
  if (rule_ == FinishRule::AntiSpoil && madeCount_ > 0 && movedStayer_[--madeCount_]) {
    stayers_.reset(static_cast<std::size_t>(move.to));
    stayers_.set(static_cast<std::size_t>(move.from));
  }
  const int seat = move.seat;
  const auto s = static_cast<std::size_t>(seat);
  status_[static_cast<std::size_t>(move.to)] = GRID_EMPTY;
  status_[static_cast<std::size_t>(move.from)] = seat;
  holes_[s][static_cast<std::size_t>(move.slot)] = move.from;
  stepSums_[s] -= tipSteps(seat, move.to) - tipSteps(seat, move.from);
  homeCounts_[s] -= (inTarget(seat, move.to) ? 1 : 0) - (inTarget(seat, move.from) ? 1 : 0);
  key_ ^= zobrist::pieceKey(move.from, seat) ^ zobrist::pieceKey(move.to, seat);
}

bool SearchBoard::isFinished(int seat) const {
  if (!plays(seat))
    return false;
  const int home = homeCounts_[static_cast<std::size_t>(seat)];
  if (home == pieceCount(seat))
    return true;
  return rule_ == FinishRule::AntiSpoil && home > 0 &&
         hasSeatFinished(status_.data(), seat, rule_, stayers_);
}

int SearchBoard::cost(int seat) const {
  const auto s = static_cast<std::size_t>(seat);
  if (isFinished(seat))
    return 0;
  int total = stepSums_[s] - kFilledStepSum;
  // Left behind: a piece far behind the rest walks alone at the end, with nothing to hop over.
  const int count = pieceCounts_[s];
  const int average = count > 0 ? stepSums_[s] / count : 0;
  for (int slot = 0; slot < count; ++slot) {
    const int lag = tipSteps(seat, holes_[s][static_cast<std::size_t>(slot)]) - average;
    if (lag > kStragglerSlack)
      total += (lag - kStragglerSlack) * kStragglerCharge;
  }
  // The corner: holes held by others. (Its order of filling, deep holes first, is the walk to
  // the tip; a charge for an outer row taken above an empty inner hole made seats wait outside.)
  const auto& area = board_tables::area_grids[targetSeat(seat)];
  std::array<int, kSeatCount> guests{};
  for (const auto& cell : area) {
    const int held = status_[static_cast<std::size_t>(holeIndex(cell[0], cell[1]))];
    if (held >= 0 && held != seat)
      ++guests[static_cast<std::size_t>(held)];
  }
  for (const auto& cell : area) {
    const int hole = holeIndex(cell[0], cell[1]);
    const int held = status_[static_cast<std::size_t>(hole)];
    // Under the rule against spoiling a piece that never left home takes nothing away.
    if (held < 0 || held == seat ||
        (rule_ == FinishRule::AntiSpoil && stayers_.test(static_cast<std::size_t>(hole))))
      continue;
    total += kGuestCharge;
    if (guests[static_cast<std::size_t>(held)] <= kFewGuests && isWalledIn(hole))
      total += kWalledGuestCharge;
  }
  return total;
}

bool SearchBoard::isWalledIn(int hole) const {
  const int x = hole / kGridSize;
  const int y = hole % kGridSize;
  // A step, or a hop over a neighbour; longer hops are left out, as they are rare here.
  for (const auto& offset : board_tables::neighbor_offsets) {
    const int near = statusAt(x + offset[0], y + offset[1]);
    if (near == GRID_EMPTY)
      return false;
    if (near >= 0 && statusAt(x + 2 * offset[0], y + 2 * offset[1]) == GRID_EMPTY)
      return false;
  }
  return true;
}

int SearchBoard::statusAt(int x, int y) const {
  if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize)
    return GRID_OFF_BOARD;
  return status_[static_cast<std::size_t>(holeIndex(x, y))];
}

int SearchBoard::gain(const SearchMove& move) const {
  if (move.from < 0)
    return 0;
  const int steps = tipSteps(move.seat, move.from) - tipSteps(move.seat, move.to);
  const bool finishes =
      !inTarget(move.seat, move.from) && inTarget(move.seat, move.to) &&
      homeCounts_[static_cast<std::size_t>(move.seat)] + 1 == pieceCount(move.seat);
  return finishes ? steps + kFinishingGain : steps;
}

int SearchBoard::rearSteps(int seat) const {
  const auto s = static_cast<std::size_t>(seat);
  int rear = 0;
  for (int slot = 0; slot < pieceCounts_[s]; ++slot)
    rear = std::max(rear, tipSteps(seat, holes_[s][static_cast<std::size_t>(slot)]));
  return rear;
}
