#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/rules/BoardDefs.h"

// One position of a match, the rules' single record of the board: the status of all 289 cells
// and every piece's hole, the pieces in piece-list order (grouped by seat). A piece is either on
// the board, its hole's status holding its seat, or off the board waiting for the deal, still
// knowing the hole it will land on. Plain value, no nodes; copying it is cheap.
class Position {
 public:
  static constexpr int kMaxPieces = kSeatCount * kAreaHoleCount;

  struct Piece {
    std::int32_t seat;
    std::int32_t hole;  // grid index
    bool onBoard;
    // It has stood outside its home corner at least once (a move, or a stored match that
    // says so); the anti-spoiling rule counts only home pieces that never left.
    bool leftHome = false;
  };

  // Every hole empty, no pieces.
  Position();

  // Whether a grid index is one of the 121 holes.
  static bool isHole(int index);
  static bool isHole(int x, int y);

  // GRID_OFF_BOARD for a cell outside the grid.
  int statusAt(int x, int y) const;
  int statusOf(int index) const;
  const std::int32_t* statusArray() const { return status_.data(); }

  int pieceCount() const { return pieceCount_; }
  // Callers pass 0 .. pieceCount() - 1.
  const Piece& piece(int index) const { return pieces_[static_cast<std::size_t>(index)]; }
  // The first piece (on the board or not) whose hole this is, or -1.
  int pieceIndexOn(int hole) const;

  // No pieces, every hole empty.
  void clear();
  // Appends a piece off the board; returns its index, or -1 when the list is full or the
  // seat or hole is out of range.
  int addPiece(int seat, int hole);
  // The piece lands on its hole, which must be empty.
  void land(int index);
  // Every piece off the board and every hole empty; the pieces keep their holes.
  void liftAll();
  // For a piece off the board: the hole it will land on.
  void setPieceHole(int index, int hole);
  // A move: the piece, on the board, leaves its hole for the empty hole `to`; outside its home
  // corner it has left home.
  void movePiece(int index, int to);
  // Callers pass 0 .. pieceCount() - 1. For taking a move back and reading a stored match.
  void setLeftHome(int index, bool left);

  // The empty string when the statuses and pieces agree, else what is wrong: 121 holes and only
  // they, ten pieces for every seat that has any, every piece on a hole of its own, no two pieces
  // on one hole, and a status of 0 or more exactly under the pieces on the board.
  std::string consistencyFault() const;
  // Debug builds: logs the fault and stops. Release builds: nothing.
  void debugCheck() const;

  // The board: statuses and each piece's seat, hole and whether it is on the board; whether a
  // piece has left home is not compared (the board state string does not hold it).
  bool operator==(const Position& other) const;

 private:
  std::array<std::int32_t, kGridCellCount> status_;
  std::array<Piece, kMaxPieces> pieces_{};
  int pieceCount_ = 0;
};
