/*
 * Keeps the board in two records, a status for each grid cell and a list of pieces. A piece enters
 * the list without touching the grid; landing writes its seat into its cell, and a move updates
 * both records together. Lifting rebuilds the grid from a hole mask fixed at compile time, and
 * clearing relies on that. The consistency check compares the two records, and debug builds run it
 * after each move.
 */
#include "game/rules/Position.h"

#include "game/rules/FinishRule.h"
#include "game/rules/StopOnFault.h"

namespace {

// The 121 holes: the two large triangles of the star.
constexpr bool holeByTriangles(int x, int y) {
  // The first triangle has its corners at (0, 4), (12, 4) and (12, 16), the second at (4, 0), (4,
  // 12) and (16, 12). They overlap in the middle: 91 + 91 - 61 = 121. Cell (0, 0) fails both
  // tests.
  return (y >= 4 && x <= 12 && x >= y - 4) || (x >= 4 && y <= 12 && x <= y + 4);
}

constexpr std::array<bool, kGridCellCount> makeHoleMask() {
  std::array<bool, kGridCellCount> mask{};
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      mask[static_cast<std::size_t>(holeIndex(x, y))] = holeByTriangles(x, y);
  return mask;
}

// A compile-time constant, so it is ready even for a Position constructed during static
// initialization.
constexpr std::array<bool, kGridCellCount> kHoleMask = makeHoleMask();

}  // namespace

Position::Position() {
  clear();
}

bool Position::isHole(int index) {
  return index >= 0 && index < kGridCellCount && kHoleMask[static_cast<std::size_t>(index)];
}

bool Position::isHole(int x, int y) {
  // Both coordinates are tested before they are flattened, as a bad y would land in the next row:
  // (3, 17) gives 3 * 17 + 17 = 68, the index of the real hole (4, 0).
  return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize && isHole(holeIndex(x, y));
}

int Position::statusAt(int x, int y) const {
  if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize)
    return GRID_OFF_BOARD;
  return status_[static_cast<std::size_t>(holeIndex(x, y))];
}

int Position::statusOf(int index) const {
  if (index < 0 || index >= kGridCellCount)
    return GRID_OFF_BOARD;
  return status_[static_cast<std::size_t>(index)];
}

int Position::pieceIndexOn(int hole) const {
  for (int i = 0; i < pieceCount_; ++i) {
    if (pieces_[static_cast<std::size_t>(i)].hole == hole)
      return i;
  }
  return -1;
}

void Position::clear() {
  // Old entries stay in the array beyond the count; addPiece overwrites a slot whole before
  // counting it again.
  pieceCount_ = 0;
  liftAll();
}

int Position::addPiece(int seat, int hole) {
  // A hole that another piece already claims is accepted here; consistencyFault reports it.
  if (pieceCount_ >= kMaxPieces || seat < 0 || seat >= kSeatCount || !isHole(hole))
    return -1;
  pieces_[static_cast<std::size_t>(pieceCount_)] = {seat, hole, false, false};
  return pieceCount_++;
}

void Position::land(int index) {
  Piece& p = pieces_[static_cast<std::size_t>(index)];
  p.onBoard = true;
  status_[static_cast<std::size_t>(p.hole)] = p.seat;
}

void Position::liftAll() {
  // status_ has no initializer, so this loop also gives it its first values when the constructor
  // calls clear.
  for (int i = 0; i < kGridCellCount; ++i)
    status_[static_cast<std::size_t>(i)] = isHole(i) ? GRID_EMPTY : GRID_OFF_BOARD;
  for (int i = 0; i < pieceCount_; ++i)
    pieces_[static_cast<std::size_t>(i)].onBoard = false;
}

void Position::setPieceHole(int index, int hole) {
  // The grid is left alone: for a piece on the board the old cell would keep its seat.
  pieces_[static_cast<std::size_t>(index)].hole = hole;
}

void Position::movePiece(int index, int to) {
  Piece& p = pieces_[static_cast<std::size_t>(index)];
  // The old hole is emptied first, while p.hole still names it.
  status_[static_cast<std::size_t>(p.hole)] = GRID_EMPTY;
  status_[static_cast<std::size_t>(to)] = p.seat;
  p.hole = to;
  // The flag is only raised here. Moving back into the home corner does not lower it, so taking a
  // move back also needs setLeftHome.
  if (homeCornerOf(to) != p.seat)
    p.leftHome = true;
  debugCheck();
}

void Position::setLeftHome(int index, bool left) {
  pieces_[static_cast<std::size_t>(index)].leftHome = left;
}

// Returns the first fault found. The tests build on each other: the later ones index arrays with
// values that the earlier ones have put in range.
std::string Position::consistencyFault() const {
  int holes = 0;
  int occupied = 0;
  for (int i = 0; i < kGridCellCount; ++i) {
    const std::int32_t s = status_[static_cast<std::size_t>(i)];
    if (s < GRID_OFF_BOARD || s >= kSeatCount)
      return "cell " + std::to_string(i) + " has status " + std::to_string(s);
    if ((s != GRID_OFF_BOARD) != isHole(i))
      return "cell " + std::to_string(i) + " is " +
             (isHole(i) ? "a hole marked off the board" : "marked as a hole");
    holes += s != GRID_OFF_BOARD;
    occupied += s >= 0;
  }
  // Every cell has matched the mask by now, so this tests the mask itself against kHoleCount.
  if (holes != kHoleCount)
    return std::to_string(holes) + " holes";
  std::array<int, kSeatCount> perSeat{};
  std::array<bool, kGridCellCount> taken{};
  int onBoard = 0;
  for (int i = 0; i < pieceCount_; ++i) {
    const Piece& p = pieces_[static_cast<std::size_t>(i)];
    if (p.seat < 0 || p.seat >= kSeatCount || !isHole(p.hole))
      return "piece " + std::to_string(i) + " of seat " + std::to_string(p.seat) + " on cell " +
             std::to_string(p.hole);
    // Pieces off the board count too: two that wait for the deal may not share a hole either.
    if (taken[static_cast<std::size_t>(p.hole)])
      return "two pieces on hole " + std::to_string(p.hole);
    taken[static_cast<std::size_t>(p.hole)] = true;
    ++perSeat[static_cast<std::size_t>(p.seat)];
    if (p.onBoard) {
      ++onBoard;
      if (status_[static_cast<std::size_t>(p.hole)] != p.seat)
        return "piece " + std::to_string(i) + " of seat " + std::to_string(p.seat) + " on hole " +
               std::to_string(p.hole) + " of status " +
               std::to_string(status_[static_cast<std::size_t>(p.hole)]);
    }
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const int count = perSeat[static_cast<std::size_t>(seat)];
    if (count != 0 && count != kAreaHoleCount)
      return "seat " + std::to_string(seat) + " has " + std::to_string(count) + " pieces";
  }
  // Each piece on the board was found under its own status and no two share a hole, so equal
  // totals leave no stray status. With 10 pieces on the board, 11 occupied cells would mean one
  // seat number without a piece.
  if (occupied != onBoard)
    return std::to_string(occupied) + " occupied holes for " + std::to_string(onBoard) +
           " pieces on the board";
  return {};
}

void Position::debugCheck() const {
#ifndef NDEBUG
  stopOnFault("Position: inconsistent position", consistencyFault());
#endif
}

bool Position::operator==(const Position& other) const {
  // Pieces are compared by list index, so the same board with its pieces listed in another order
  // is unequal. Entries beyond the count are ignored.
  if (status_ != other.status_ || pieceCount_ != other.pieceCount_)
    return false;
  for (int i = 0; i < pieceCount_; ++i) {
    const Piece& a = pieces_[static_cast<std::size_t>(i)];
    const Piece& b = other.pieces_[static_cast<std::size_t>(i)];
    if (a.seat != b.seat || a.hole != b.hole || a.onBoard != b.onBoard)
      return false;
  }
  return true;
}
