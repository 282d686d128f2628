#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/rules/ComputerLevel.h"
#include "game/rules/ComputerPlayer.h"
#include "game/rules/Match.h"
#include "game/rules/Position.h"

class GameSearch;

// One computer choice, thought out in slices so that a frame never waits long on it: the board
// calls think() once a frame during the computer's pause. The choice depends only on the match
// and the level, never on how the thinking was sliced, because the budget is a count of search
// nodes and the search is resumed exactly where a slice stopped.
class ComputerThinker {
 public:
  // Thinks for the seat on turn of `match` (any seat type, so that a person's hint can use it)
  // at `level`. It copies what it needs: the position, and the keys of the positions that
  // seat's own moves made earlier in the match, which it does not make again.
  ComputerThinker(const Match& match, ComputerLevel level);
  // The same without a match: nothing to avoid repeating.
  ComputerThinker(const Position& position, int seatIndex, ComputerLevel level,
                  FinishRule rule = FinishRule::OwnPieces);
  ~ComputerThinker();
  ComputerThinker(ComputerThinker&&) noexcept;
  ComputerThinker& operator=(ComputerThinker&&) noexcept;

  // Runs at most `nodes` more search nodes; true when the choice is ready.
  bool think(std::int64_t nodes);
  bool isDone() const { return done_; }
  // Once done: the move, or nothing when the seat has no move.
  const std::optional<ComputerMove>& move() const { return move_; }
  std::int64_t nodesUsed() const { return nodesUsed_; }
  int seatIndex() const { return seat_; }

  // Nodes per frame slice that keep a slice under about 2 ms on a desktop core.
  static std::int64_t sliceNodes(ComputerLevel level);

 private:
  void finish(std::optional<ComputerMove> move);

  Position position_;
  int seat_ = -1;
  ComputerLevel level_ = CL_NORMAL;
  FinishRule rule_ = FinishRule::OwnPieces;
  std::vector<std::uint64_t> ownKeys_;
  std::unique_ptr<GameSearch> search_;
  bool done_ = false;
  std::int64_t nodesUsed_ = 0;
  std::optional<ComputerMove> move_;
};

// The keys of the positions that the seat's own moves left in the match so far, oldest first.
std::vector<std::uint64_t> ownPositionKeys(const Match& match, int seatIndex);
