/*
 * Tries each listed move on a SearchBoard, rates it by the seat's cost afterwards and takes it
 * back, then picks from the sorted moves that repeat no avoided position.
 */
#include "game/rules/EasyPlayer.h"

#include <algorithm>
#include <memory>

#include "game/rules/SearchMoves.h"

namespace {

constexpr int kMostLandings = 2;
constexpr int kMoveCapacity = kAreaHoleCount * kHoleCount;
// One position in this many gets the second-best move.
constexpr std::uint64_t kSlipEvery = 3;

}  // namespace

GameSearch::Choice chooseEasyMove(const Position& position, int seatIndex,
                                  const std::vector<std::uint64_t>& avoid, FinishRule rule) {
  SearchBoard board(position, rule);
  auto search = std::make_unique<MoveSearch>();
  std::vector<SearchMove> moves(kMoveCapacity);
  const int count =
      search_moves::generate(board, seatIndex, *search, moves.data(), kMoveCapacity, kMostLandings);
  int kept = 0;
  for (int k = 0; k < count; ++k) {
    SearchMove move = moves[static_cast<std::size_t>(k)];
    board.make(move);
    const bool repeats = std::find(avoid.begin(), avoid.end(), board.key()) != avoid.end();
    // The sort puts the highest order first, so the cost is negated: a move leaving cost 12 comes
    // before one leaving 15.
    move.order = board.isFinished(seatIndex) ? 1'000'000 : -board.cost(seatIndex);
    board.unmake(move);
    if (!repeats)
      moves[static_cast<std::size_t>(kept++)] = move;
  }
  if (kept == 0)
    return {};
  search_moves::sort(moves.data(), kept);
  // Every trial move has been unmade, so this is the starting position's key and the same position
  // slips every time; a finishing move is never passed over.
  const bool slip = kept > 1 && moves[0].order < 1'000'000 && (board.key() >> 17) % kSlipEvery == 0;
  const SearchMove& chosen = moves[slip ? 1 : 0];
  return {chosen.from, chosen.to};
}
