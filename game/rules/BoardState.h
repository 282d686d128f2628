#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/rules/Position.h"

// What the board state string holds: the counters, the seat list and the pieces. The string
// is "gameStep#startPlayerIndex#curPlayerIndex#" and one record per seat,
// "seat-type-hole-...-hole" with the ten holes as grid indices, each record followed by "#"
// except that of seat 5.
struct BoardState {
  struct Seat {
    int seat;
    int type;
  };

  int gameStep = 0;
  int startPlayerIndex = 0;
  int curPlayerIndex = 0;
  std::vector<Seat> seats;  // seat list order
  Position position;        // pieces in the string's order, all off the board
};

// Reads a board state string. On success fills `state` and returns the empty string; on a
// rejected string leaves `state` untouched and returns why. Rejected: fewer than five "#"-parts,
// a record of other than twelve fields, a seat outside 0..5 or repeated, a type other than
// computer or human, a grid index that is not a hole, two pieces on one hole, a start or
// current seat outside the seat list. A field that is not a number reads as 0.
std::string readBoardState(const std::string& text, BoardState& state);

// The string of a match in its second round or later; "" before. The seats are those whose
// type in `seatTypes` (by seat index) is not PT_NONE, in increasing seat index, each with its
// pieces of the position in piece-list order.
std::string writeBoardState(int gameStep, int startPlayerIndex, int curPlayerIndex,
                            const std::array<int, kSeatCount>& seatTypes, const Position& position);

// Positions in the seat list of the seats whose target corner holds all ten of their own
// pieces, in seat-list order. The position's holes are read whether the pieces are on the board
// or not.
std::vector<int> finishedSeatPositions(const BoardState& state);
