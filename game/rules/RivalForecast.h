#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/MoveSearch.h"
#include "game/rules/Position.h"
#include "game/rules/SearchBoard.h"

// What the rivals of a seat will do over its next few turns, as a cheap model: round after round
// each rival, in turn order, makes the move the normal level would make, on the position as these
// moves leave it. A search makes a round's moves on its board after the seat's own move, each
// only where the piece can still get there.
class RivalForecast {
 public:
  RivalForecast(const Position& position, int seat, const std::vector<int>& rivals, int rounds);

  // Makes the moves of the round that can still be made on the board, by the normal level's
  // way or, with `anyWay` (it costs a move search), any other way; returns how many.
  int make(SearchBoard& board, int round, MoveSearch& search, bool anyWay);
  // Takes back the last `count` moves made.
  void unmake(SearchBoard& board, int count);

 private:
  struct Move {
    SearchMove move;
    std::vector<std::int16_t> path;  // the landings, `move.to` last
  };

  // Whether the piece on `from` can still go along these landings.
  static bool isOpen(const std::int32_t* status, int from, const std::vector<std::int16_t>& path);

  std::vector<std::vector<Move>> rounds_;
  std::vector<SearchMove> made_;
};
