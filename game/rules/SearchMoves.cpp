/*
 * Lists a seat's moves with their gains and orders them for a search, which can sort them all,
 * keep the best few or draw them one at a time, all by the same comparison.
 */
#include "game/rules/SearchMoves.h"

#include <algorithm>

namespace search_moves {

int generate(const SearchBoard& board, int seat, MoveSearch& search, SearchMove* out, int capacity,
             int maxLandings) {
  int count = 0;
  for (int slot = 0; slot < board.pieceCount(seat); ++slot) {
    const int from = board.holeOf(seat, slot);
    search.searchPiece(board.status(), from / kGridSize, from % kGridSize);
    for (const std::int16_t to : search.touchedHoles()) {
      if (maxLandings > 0 && search.pathLength(to) > maxLandings)
        continue;
      // A full buffer cuts by piece order, not by gain: the remaining pieces are not searched.
      if (count >= capacity)
        return count;
      SearchMove& move = out[count++];
      move.from = static_cast<std::int16_t>(from);
      move.to = to;
      move.seat = static_cast<std::int8_t>(seat);
      move.slot = static_cast<std::int8_t>(slot);
      // The gain is read from the fields above, so it comes last.
      move.order = board.gain(move);
    }
  }
  return count;
}

void sort(SearchMove* moves, int count) {
  std::sort(moves, moves + count,
            [](const SearchMove& a, const SearchMove& b) { return before(a, b); });
}

void keepFirst(SearchMove* moves, int count, int best) {
  // Needs best within 0 .. count; at count nothing is moved.
  std::nth_element(moves, moves + best, moves + count,
                   [](const SearchMove& a, const SearchMove& b) { return before(a, b); });
}

// Called with from = 0, 1, 2 and so on, it yields the sorted order at one scan per move drawn,
// which saves work when a search stops early.
void bringFirst(SearchMove* moves, int from, int count) {
  int first = from;
  for (int k = from + 1; k < count; ++k) {
    if (before(moves[k], moves[first]))
      first = k;
  }
  if (first != from)
    std::swap(moves[from], moves[first]);
}

}  // namespace search_moves
