#pragma once

#include <array>
#include <cstdint>

#include "game/rules/MoveSearch.h"
#include "game/rules/Position.h"

// The search of the strong computer player over a working copy of the grid, in which moves are
// made and taken back; it allocates nothing. A piece costs the single steps from its hole to
// the tip of its seat's target corner, and a plan of moves is rated by what the seat's pieces
// cost at its end, lower being better; a plan that fills the corner beats every other, the
// shorter the better.
//
// Every move of the seat is rated by the best pair of moves it begins, and with several other
// seats playing also by where it leaves the pieces itself. When exactly one other seat is
// still playing (the rival), the rival's reply is put between the two moves, the rival's best
// one move by the same measure; that reply's gain is charged to the first move, as is walling
// in a rival piece that sits in the seat's target corner (the corner would never fill). The
// best few first moves of a two-seat match are then rated by the best three moves. Ties go to
// the move that is better alone, then to the first move found (piece-list order, then the
// move search's order).
class StrongSearch {
 public:
  struct Choice {
    int piece = -1;  // index in the position's piece list; -1 for none
    int destination = -1;
  };

  StrongSearch(const Position& position, int seatIndex);

  // What the seat's pieces cost now, 0 when they fill the corner.
  int cost() const;
  // The move to make; a move that ends on `excludedHole` is never chosen.
  Choice choose(int excludedHole);

 private:
  struct Reply {
    int gain = 0;
    int from = -1;  // -1 for no reply
    int to = -1;
  };
  struct Candidate {
    int own;  // index in holes_
    int destination;
    int order;
    int triple;  // the best after three moves; 0 outside the beam
    int pair;    // the best after two moves, with the charges
    int single;
    int charge;
    Reply reply;
  };

  static bool isBetter(const Candidate& a, const Candidate& b);
  void rateFirstMoves(int excludedHole);
  void rateBeam();
  void move(std::size_t own, int to);
  void playReply(const Reply& reply, bool forward);
  bool finished(int steps) const;
  int lookahead(int moves, int made);
  Reply rivalBestReply();
  int walledGuests();

  std::array<std::int32_t, kGridCellCount> status_{};
  std::array<std::int16_t, kGridCellCount> steps_{};       // to the seat's target tip
  std::array<std::int16_t, kGridCellCount> rivalSteps_{};  // to the rival's target tip
  int seat_;
  int rival_ = -1;
  std::size_t count_ = 0;
  std::array<int, kAreaHoleCount> pieceIndex_{};
  std::array<int, kAreaHoleCount> holes_{};
  int totalSteps_ = 0;
  std::size_t rivalCount_ = 0;
  std::array<int, kAreaHoleCount> rivalHoles_{};
  // The rival's pieces in the seat's target corner at the start.
  std::size_t guestCount_ = 0;
  std::array<int, kAreaHoleCount> guests_{};
  std::array<MoveSearch, 3> searches_;
  int candidateCount_ = 0;
  std::array<Candidate, kAreaHoleCount * kHoleCount> candidates_{};
};
