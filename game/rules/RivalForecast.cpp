/*
 * Predicts the rivals' moves once, on construction, then replays them round by round on a search's
 * board. Each replayed move is checked against the board as it stands and pushed on a stack, from
 * which unmake pops. Calls must therefore nest: the count from make goes back to unmake once every
 * later move on the board has been taken back.
 */
#include "game/rules/RivalForecast.h"

#include <algorithm>
#include <cstdlib>

#include "game/rules/ComputerPlayer.h"

RivalForecast::RivalForecast(const Position& position, int seat, const std::vector<int>& rivals,
                             int rounds) {
  Position next = position;
  for (int round = 0; round < rounds; ++round) {
    std::vector<Move>& moves = rounds_.emplace_back();
    // Starting at 1 leaves out the seat itself and wraps round the table: with six seats, seat 4
    // is followed by 5, 0, 1, 2, 3.
    for (int k = 1; k < kSeatCount; ++k) {
      const int rival = (seat + k) % kSeatCount;
      if (std::find(rivals.begin(), rivals.end(), rival) == rivals.end())
        continue;
      const std::optional<ComputerMove> move = chooseComputerMove(next, rival);
      if (!move || move->path.empty())
        continue;
      Move& predicted = moves.emplace_back();
      predicted.move.from = static_cast<std::int16_t>(next.piece(move->piece).hole);
      predicted.move.to = static_cast<std::int16_t>(move->path.back());
      predicted.move.seat = static_cast<std::int8_t>(rival);
      predicted.path.assign(move->path.begin(), move->path.end());
      // Later rivals and rounds choose on the position with this move made, while the seat's own
      // pieces stay where they were. The hole must be read above, before this changes it.
      next.movePiece(move->piece, move->path.back());
    }
  }
  made_.reserve(static_cast<std::size_t>(rounds) * kSeatCount);
}

int RivalForecast::make(SearchBoard& board, int round, MoveSearch& search, bool anyWay) {
  if (round < 0 || round >= static_cast<int>(rounds_.size()))
    return 0;
  int count = 0;
  for (const Move& predicted : rounds_[static_cast<std::size_t>(round)]) {
    SearchMove move = predicted.move;
    const std::int32_t* status = board.status();
    // The seat's moves may have taken the hole, or the way there.
    if (status[move.from] != move.seat || status[move.to] != GRID_EMPTY)
      continue;
    if (!isOpen(status, move.from, predicted.path)) {
      if (!anyWay)
        continue;
      // Only the end hole matters to the board, so the other way found is not kept.
      search.searchPiece(status, move.from / kGridSize, move.from % kGridSize);
      if (!search.hasEntry(move.to))
        continue;
    }
    // The prediction holds no slot; it is looked up by hole on this board, since make and unmake
    // write through it.
    for (int slot = 0; slot < board.pieceCount(move.seat); ++slot) {
      if (board.holeOf(move.seat, slot) == move.from)
        move.slot = static_cast<std::int8_t>(slot);
    }
    // Made at once, so the next rival's move is tested with this one in place.
    board.make(move);
    made_.push_back(move);
    ++count;
  }
  return count;
}

void RivalForecast::unmake(SearchBoard& board, int count) {
  for (; count > 0 && !made_.empty(); --count) {
    board.unmake(made_.back());
    made_.pop_back();
  }
}

bool RivalForecast::isOpen(const std::int32_t* status, int from,
                           const std::vector<std::int16_t>& path) {
  int x = from / kGridSize;
  int y = from % kGridSize;
  for (const int landing : path) {
    const int dx = landing / kGridSize - x;
    const int dy = landing % kGridSize - y;
    const int span = std::max(std::abs(dx), std::abs(dy));
    if (span == 0 || status[landing] != GRID_EMPTY)
      return false;
    // A step, or a hop over the one piece halfway with every other hole on the way empty.
    if (span > 1) {
      // An odd span has no middle hole to hop over.
      if (span % 2 != 0)
        return false;
      // A hop from (4, 4) to (8, 4) has span 4: (5, 4) and (7, 4) must be empty and (6, 4) must
      // hold a piece. The grid still shows the moving piece on its start, so that cell cannot
      // serve as the pivot.
      for (int k = 1; k < span; ++k) {
        const int cell = holeIndex(x + k * dx / span, y + k * dy / span);
        const bool pivot = k == span / 2;
        if (pivot ? (status[cell] < 0 || cell == from) : status[cell] != GRID_EMPTY)
          return false;
      }
    }
    x += dx;
    y += dy;
  }
  return true;
}
