/*
 * Decides whether a seat has filled its target corner, either from a Position or from the status
 * array of a search. A status array tells only which seat holds a cell, so homeStayers() supplies
 * the marks for pieces that never left home, using the corner table built at compile time. Both
 * checks apply the same test to the target's holes, so a change to one belongs in the other.
 */
#include "game/rules/FinishRule.h"

#include <array>

#include "game/rules/BoardTables.h"
#include "game/rules/Position.h"

namespace {

constexpr std::array<std::int8_t, kGridCellCount> makeCornerTable() {
  std::array<std::int8_t, kGridCellCount> table{};
  // Seat 0 is a real corner, so cells outside the corners need -1 instead of the zero fill.
  for (auto& cell : table)
    cell = -1;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (const auto& hole : board_tables::area_grids[seat])
      table[static_cast<std::size_t>(holeIndex(hole[0], hole[1]))] = static_cast<std::int8_t>(seat);
  }
  return table;
}

constexpr std::array<std::int8_t, kGridCellCount> kCornerOf = makeCornerTable();

}  // namespace

int homeCornerOf(int cell) {
  if (cell < 0 || cell >= kGridCellCount)
    return -1;
  return kCornerOf[static_cast<std::size_t>(cell)];
}

bool hasSeatFinished(const Position& position, int seatIndex, FinishRule rule) {
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return false;
  const int target = targetSeat(seatIndex);
  int own = 0;
  for (const auto& hole : board_tables::area_grids[target]) {
    const int index = position.pieceIndexOn(holeIndex(hole[0], hole[1]));
    if (index < 0)
      return false;
    const Position::Piece& piece = position.piece(index);
    if (piece.seat == seatIndex) {
      ++own;
      continue;
    }
    // Under AntiSpoil, nine own pieces and one home piece that never left finish the seat; with a
    // third seat's piece in that hole they do not.
    if (rule != FinishRule::AntiSpoil || piece.seat != target || piece.leftHome)
      return false;
  }
  // Without an own piece, a target still full of its home seat's unmoved pieces would count as
  // finished under AntiSpoil.
  return own > 0;
}

bool hasSeatFinished(const std::int32_t* status, int seatIndex, FinishRule rule,
                     const HomeStayers& stayers) {
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return false;
  const int target = targetSeat(seatIndex);
  int own = 0;
  for (const auto& hole : board_tables::area_grids[target]) {
    const int cell = holeIndex(hole[0], hole[1]);
    const std::int32_t held = status[cell];
    if (held == seatIndex) {
      ++own;
      continue;
    }
    // The mark belongs to the cell, not the piece, so it must be cleared when the piece leaves, or
    // a home piece returning there would pass as unmoved.
    if (rule != FinishRule::AntiSpoil || held != target ||
        !stayers.test(static_cast<std::size_t>(cell)))
      return false;
  }
  return own > 0;
}

HomeStayers homeStayers(const Position& position) {
  HomeStayers stayers;
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    if (!piece.leftHome && homeCornerOf(piece.hole) == piece.seat)
      stayers.set(static_cast<std::size_t>(piece.hole));
  }
  return stayers;
}
