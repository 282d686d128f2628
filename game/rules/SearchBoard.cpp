#include "game/rules/SearchBoard.h"

#include "game/rules/BoardTables.h"
#include "game/rules/ZobristKeys.h"

namespace {

// A piece more than this many steps behind its seat's average is left behind ...
constexpr int kStragglerSlack = 4;
// ... and costs this much more for each step beyond.
constexpr int kStragglerCharge = 2;
// A hole of the target corner held by another seat's piece.
constexpr int kGuestCharge = 3;
// A finishing move goes before every other.
constexpr int kFinishingGain = 100;

}  // namespace

SearchBoard::SearchBoard(const Position& position) {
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
}

void SearchBoard::unmake(const SearchMove& move) {
  if (move.from < 0)
    return;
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
  return plays(seat) && homeCounts_[static_cast<std::size_t>(seat)] == pieceCount(seat);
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
  // The corner: holes held by others, and own pieces in an outer row above an empty inner hole.
  // The area lists its holes tip first, row by row.
  const auto& area = board_tables::area_grids[targetSeat(seat)];
  std::array<int, kCornerDepth + 1> openAt{};
  for (int k = 0; k < kAreaHoleCount; ++k) {
    const int hole = holeIndex(area[k][0], area[k][1]);
    const int held = status_[static_cast<std::size_t>(hole)];
    const int depth = tipSteps(seat, hole);
    if (held == seat) {
      for (int inner = 0; inner < depth; ++inner)
        total += openAt[static_cast<std::size_t>(inner)];
    } else {
      if (held >= 0)
        total += kGuestCharge;
      ++openAt[static_cast<std::size_t>(depth)];
    }
  }
  return total;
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
