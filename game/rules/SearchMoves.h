#pragma once

#include "game/rules/MoveSearch.h"
#include "game/rules/SearchBoard.h"

namespace search_moves {

// Writes every move of the seat's pieces on the board to out, at most `capacity`, in piece
// order and the move search's order, each with its gain as its order; returns how many. With
// maxLandings above 0 only moves that some chain of at most that many landings reaches.
int generate(const SearchBoard& board, int seat, MoveSearch& search, SearchMove* out, int capacity,
             int maxLandings = 0);

// The same order everywhere: higher `order` first, then seat, from and to. No two moves of one
// position are equal under it, so any sort gives the same list in every build.
inline bool before(const SearchMove& a, const SearchMove& b) {
  if (a.order != b.order)
    return a.order > b.order;
  if (a.seat != b.seat)
    return a.seat < b.seat;
  if (a.from != b.from)
    return a.from < b.from;
  return a.to < b.to;
}

// Sorts the moves by `before`.
void sort(SearchMove* moves, int count);
// Puts the first `best` moves by `before` at the front, in no order; the rest follow. Which
// moves they are is the same in every build, as `before` is a strict total order.
void keepFirst(SearchMove* moves, int count, int best);
// Swaps the first of moves[from .. count) by `before` into moves[from].
void bringFirst(SearchMove* moves, int from, int count);

}  // namespace search_moves
