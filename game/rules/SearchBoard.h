#pragma once

#include <array>
#include <cstdint>

#include "game/rules/BoardDefs.h"
#include "game/rules/FinishRule.h"
#include "game/rules/Position.h"
#include "game/rules/WalkSteps.h"

// One move on the search's board; seat and slot say whose piece moves.
struct SearchMove {
  std::int16_t from = -1;  // grid index; -1 for a seat that passes, walled in
  std::int16_t to = -1;
  std::int8_t seat = -1;
  std::int8_t slot = -1;  // the piece's place in the seat's piece list
  std::int32_t order = 0;

  bool sameAs(const SearchMove& other) const {
    return from == other.from && to == other.to && seat == other.seat;
  }
};

// The computer searches' working copy of a position: the grid, each seat's pieces, the key of
// the position, and the running sums of the rating, all kept up to date as moves are made and
// taken back. It allocates nothing.
class SearchBoard {
 public:
  explicit SearchBoard(const Position& position, FinishRule rule = FinishRule::OwnPieces);

  const std::int32_t* status() const { return status_.data(); }
  std::uint64_t key() const { return key_; }
  bool plays(int seat) const { return pieceCounts_[static_cast<std::size_t>(seat)] > 0; }
  int pieceCount(int seat) const { return pieceCounts_[static_cast<std::size_t>(seat)]; }
  // The seat's own pieces in its target corner.
  int homeCount(int seat) const { return homeCounts_[static_cast<std::size_t>(seat)]; }
  int holeOf(int seat, int slot) const {
    return holes_[static_cast<std::size_t>(seat)][static_cast<std::size_t>(slot)];
  }

  void make(const SearchMove& move);
  void unmake(const SearchMove& move);

  // The one test of whether a seat has finished, the match's rule, so that every search agrees
  // with the match.
  bool isFinished(int seat) const;
  // What the seat still has to do, lower being better and 0 once finished: the walk steps of
  // its pieces to the target tip beyond the least the filled corner needs, and charges for a
  // piece left far behind and for holes of the corner taken by others (much more when one of
  // the last few such pieces is walled in).
  int cost(int seat) const;
  // The walk steps the move gains its seat, and far more for a move that finishes it: the
  // moves' first order.
  int gain(const SearchMove& move) const;
  // Walk steps of the seat's rearmost piece to its target tip.
  int rearSteps(int seat) const;
  // Steps from a hole to the seat's target tip.
  int tipSteps(int seat, int hole) const {
    return (*tipSteps_[static_cast<std::size_t>(seat)])[static_cast<std::size_t>(hole)];
  }
  bool inTarget(int seat, int hole) const { return tipSteps(seat, hole) <= kCornerDepth; }

  static constexpr int kCornerDepth = 3;
  static constexpr int kFilledStepSum = 20;  // 0 + 1 + 1 + 2 + 2 + 2 + 3 + 3 + 3 + 3

 private:
  // Whether the piece on the hole has neither a step nor a short hop.
  bool isWalledIn(int hole) const;
  int statusAt(int x, int y) const;

  std::array<std::int32_t, kGridCellCount> status_{};
  std::array<std::array<std::int16_t, kAreaHoleCount>, kSeatCount> holes_{};
  std::array<int, kSeatCount> pieceCounts_{};
  std::array<int, kSeatCount> stepSums_{};
  std::array<int, kSeatCount> homeCounts_{};  // own pieces in the target corner
  std::array<const walk_steps::Table*, kSeatCount> tipSteps_{};
  std::uint64_t key_ = 0;
  FinishRule rule_;
  // Pieces that never left home, for the rule against spoiling; whether each move made and not
  // yet taken back moved one of them, last move last.
  HomeStayers stayers_;
  std::array<bool, 256> movedStayer_{};
  std::size_t madeCount_ = 0;
};
