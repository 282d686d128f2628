/*
 * Chooses a move for one of two seats by a search with a node budget. textbookMove finds the seat
 * on turn and its rival; choose drops moves that repeat earlier positions and searches the rest
 * deeper and deeper; negamax walks the replies, and rate values the positions where it stops. All
 * of them work on one SearchBoard, so each make must be matched by its unmake before the next move
 * is tried. The node count runs over the whole choice, not over one depth.
 */
#include "tools/lab/TextbookPlayer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/rules/BoardTables.h"
#include "game/rules/ComputerThinker.h"
#include "game/rules/MoveSearch.h"
#include "game/rules/SearchBoard.h"
#include "game/rules/SearchMoves.h"

namespace lab {
namespace {

// Must stay well above any value that rate can give, or a good position could pass for a won one.
// One more than this serves as the open bound of the search.
constexpr int kWin = 100'000;
constexpr int kMaxDepth = 12;
constexpr int kLagSlack = 5;
constexpr int kLagCharge = 3;
constexpr int kWallCharge = 12;
constexpr int kFewGuests = 3;

class Textbook {
 public:
  Textbook(const Position& position, FinishRule rule, int seat, int rival, std::int64_t budget)
      : board_(position, rule), seat_(seat), rival_(rival), budget_(budget) {}

  std::optional<std::pair<int, int>> choose(const std::vector<std::uint64_t>& avoid,
                                            const Position& position) {
    std::vector<SearchMove> root = movesOf(seat_);
    std::vector<SearchMove> fresh;
    // The key to compare is that of the position after the move, so each move is made, looked up
    // and taken back.
    for (const SearchMove& move : root) {
      board_.make(move);
      if (std::find(avoid.begin(), avoid.end(), board_.key()) == avoid.end())
        fresh.push_back(move);
      board_.unmake(move);
    }
    // If every move leads back to an earlier position, all of them stay allowed, so that the seat
    // still has a move.
    if (!fresh.empty())
      root = fresh;
    if (root.empty())
      return std::nullopt;
    SearchMove best = root[0];
    // Odd depths only, each ending on the seat's own move: at an even depth every step forward
    // looks like a ladder for the rival, and the seat would shuffle on the spot.
    for (int depth = 1; depth <= kMaxDepth && root.size() > 1; depth += 2) {
      int alpha = -kWin - 1;
      SearchMove found = root[0];
      bool complete = true;
      for (const SearchMove& move : root) {
        board_.make(move);
        const int value = -negamax(depth - 1, -kWin - 1, -alpha, rival_, 1, move);
        board_.unmake(move);
        // Past the budget negamax returns bare ratings instead of searched values, so the whole
        // depth is thrown away and the choice of the last complete depth stands. If not even depth
        // 1 completes, that is the first move in sort order.
        if (nodes_ > budget_) {
          complete = false;
          break;
        }
        if (value > alpha) {
          alpha = value;
          found = move;
        }
      }
      if (!complete)
        break;
      best = found;
      // The best first next time.
      std::stable_partition(root.begin(), root.end(),
                            [&best](const SearchMove& m) { return m.sameAs(best); });
      // A win at ply p is worth 100,000 - p, so a win on the third ply gives 99,997, above the
      // limit of 99,988. Such a win is forced, and looking deeper cannot make it surer.
      if (alpha >= kWin - kMaxDepth)
        break;
    }
    // A search move knows only its holes; the piece index comes from the match's own position,
    // which the search leaves unchanged.
    return std::pair{position.pieceIndexOn(best.from), static_cast<int>(best.to)};
  }

 private:
  std::vector<SearchMove> movesOf(int seat) {
    // Room for each of a seat's pieces to reach every hole, cut down afterwards to the moves
    // found.
    std::vector<SearchMove> moves(kAreaHoleCount * kHoleCount);
    const int count = search_moves::generate(board_, seat, *search_, moves.data(),
                                             static_cast<int>(moves.size()));
    moves.resize(static_cast<std::size_t>(count));
    search_moves::sort(moves.data(), count);
    return moves;
  }

  // The value is seen from `side`, the seat about to move, and `last` is the move just made. A
  // finish is looked for before the depth runs out, so a win on the last ply counts as one. Taking
  // ply into account makes an early win better than a late one, and a late loss better than an
  // early one.
  int negamax(int depth, int alpha, int beta, int side, int ply, const SearchMove& last) {
    ++nodes_;
    if (board_.isFinished(last.seat))
      return last.seat == side ? kWin - ply : ply - kWin;
    if (depth == 0 || nodes_ > budget_)
      return rate(side) - rate(side == seat_ ? rival_ : seat_);
    const std::vector<SearchMove> moves = movesOf(side);
    // With no move to make the position is rated as it stands; the search does not pass the turn
    // on.
    if (moves.empty())
      return rate(side) - rate(side == seat_ ? rival_ : seat_);
    int best = -kWin - 1;
    for (const SearchMove& move : moves) {
      board_.make(move);
      const int value =
          -negamax(depth - 1, -beta, -alpha, side == seat_ ? rival_ : seat_, ply + 1, move);
      board_.unmake(move);
      best = std::max(best, value);
      alpha = std::max(alpha, value);
      if (alpha >= beta)
        break;
    }
    return best;
  }

  // Higher is better for the seat: minus its steps to go and its charges.
  int rate(int seat) const {
    int steps = 0;
    int farthest = 0;
    for (int slot = 0; slot < board_.pieceCount(seat); ++slot) {
      const int walk = board_.tipSteps(seat, board_.holeOf(seat, slot));
      steps += walk;
      farthest = std::max(farthest, walk);
    }
    const int average = steps / std::max(1, board_.pieceCount(seat));
    // Only the part of the lag beyond the slack costs. With an average of 3 steps and the farthest
    // piece at 12, the charge is (12 - 3 - 5) * 3 = 12.
    int charge = std::max(0, farthest - average - kLagSlack) * kLagCharge;
    // One of a rival's last few pieces in this seat's target corner with no empty hole beside
    // it (not the rival's pieces packed at home in the opening).
    const auto& area = board_tables::area_grids[targetSeat(seat)];
    int guests = 0;
    for (const auto& cell : area) {
      const int held = board_.status()[holeIndex(cell[0], cell[1])];
      guests += held >= 0 && held != seat ? 1 : 0;
    }
    // Two walled-in guests cost 24, but with four or more foreign pieces in the corner none is
    // charged.
    for (const auto& cell : area) {
      const int held = board_.status()[holeIndex(cell[0], cell[1])];
      if (held < 0 || held == seat || guests > kFewGuests)
        continue;
      bool free = false;
      for (const auto& offset : board_tables::neighbor_offsets) {
        const int x = cell[0] + offset[0];
        const int y = cell[1] + offset[1];
        // isHole comes first so that a neighbour off the board is never looked up in the status
        // array.
        free = free || (Position::isHole(x, y) && board_.status()[holeIndex(x, y)] == GRID_EMPTY);
      }
      if (!free)
        charge += kWallCharge;
    }
    return -(steps + charge);
  }

  SearchBoard board_;
  int seat_;
  int rival_;
  std::int64_t budget_;
  std::int64_t nodes_ = 0;
  // One search object serves all plies: movesOf returns its own list before negamax goes deeper,
  // so a nested call cannot disturb the moves of the caller.
  std::unique_ptr<MoveSearch> search_ = std::make_unique<MoveSearch>();
};

}  // namespace

std::optional<std::pair<int, int>> textbookMove(const Match& match, std::int64_t nodes) {
  const SeatTurn* seat = match.isSettled() ? nullptr : match.seatOnTurn();
  if (!seat)
    return std::nullopt;
  int rival = -1;
  for (const SeatTurn& other : match.seats()) {
    if (other.seatIndex != seat->seatIndex)
      rival = other.seatIndex;
  }
  if (rival < 0)
    return std::nullopt;
  Textbook textbook(match.position(), match.finishRule(), seat->seatIndex, rival, nodes);
  return textbook.choose(ownPositionKeys(match, seat->seatIndex), match.position());
}

}  // namespace lab
