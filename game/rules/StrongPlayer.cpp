/*
 * Measures hole distances and turns the search's choice into a playable move. Each call builds its
 * own StrongSearch from the position, so nothing carries over between turns.
 */
#include "game/rules/StrongPlayer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "game/rules/MoveSearch.h"
#include "game/rules/StrongSearch.h"

namespace strong_player {

int stepDistance(int holeA, int holeB) {
  const int dx = holeB / kGridSize - holeA / kGridSize;
  const int dy = holeB % kGridSize - holeA % kGridSize;
  // (1, 1) is a neighbour and (1, -1) is not.
  if ((dx >= 0) == (dy >= 0))
    return std::max(std::abs(dx), std::abs(dy));
  // With opposite signs no diagonal step helps, so both parts add up: (2, -1) takes 3 steps, while
  // (2, 1) takes 2.
  return std::abs(dx) + std::abs(dy);
}

int remainingCost(const Position& position, int seatIndex) {
  return std::make_unique<StrongSearch>(position, seatIndex)->cost();
}

}  // namespace strong_player

std::optional<ComputerMove> chooseStrongMove(const Position& position, int seatIndex) {
  const int excluded = computer_player::excludedHole(position, seatIndex);
  // Too large for a small stack (the browser's), so on the heap, once per turn.
  const auto search = std::make_unique<StrongSearch>(position, seatIndex);
  const StrongSearch::Choice choice = search->choose(excluded);
  if (choice.piece < 0)
    return std::nullopt;
  const int hole = position.piece(choice.piece).hole;
  // The choice names just a piece and a destination, so a second search from the piece's hole, on
  // the unchanged position, supplies the path.
  MoveSearch moves;
  moves.searchPiece(position.statusArray(), hole / kGridSize, hole % kGridSize);
  std::array<std::int16_t, MoveSearch::kMaxPathNodes> nodes{};
  const int count = moves.pathFromStart(choice.destination, nodes);
  ComputerMove move;
  move.piece = choice.piece;
  move.path.assign(nodes.begin(), nodes.begin() + count);
  return move;
}
