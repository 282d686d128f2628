#pragma once

#include <initializer_list>
#include <string>

#include "game/rules/BoardState.h"
#include "game/rules/BoardTables.h"

// Positions for the benchmarks of the computer players.
namespace bench {

// A position and the seat on turn in it.
struct Turn {
  Position position;
  int seat = 0;
};

// A board state string with every piece on the board; an empty board for a rejected string.
inline Turn played(const std::string& text) {
  BoardState state;
  if (!readBoardState(text, state).empty())
    return {};
  for (int i = 0; i < state.position.pieceCount(); ++i)
    state.position.land(i);
  return {state.position, state.seats[static_cast<std::size_t>(state.curPlayerIndex)].seat};
}

// The seats on their home corners.
inline Position homes(std::initializer_list<int> seats) {
  Position position;
  for (const int seat : seats)
    for (const auto& hole : board_tables::area_grids[seat])
      position.land(position.addPiece(seat, holeIndex(hole[0], hole[1])));
  return position;
}

}  // namespace bench
