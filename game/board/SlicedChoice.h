#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/rules/ComputerLevel.h"
#include "game/rules/ComputerPlayer.h"
#include "game/rules/ComputerThinker.h"
#include "game/rules/Match.h"
#include "game/rules/Position.h"

// A computer's choice for one turn of a match, thought out a slice of search nodes a frame so
// that no frame waits long on the search. It keeps the turn it thinks for, so that a choice left
// from a turn that was taken back, restarted or replaced is never played. The thinker copies
// what it needs from the match: nothing here points into it.
class SlicedChoice {
 public:
  // Thinks for the seat on turn of `match` at `level` from now on, unless it already does.
  void startFor(const Match& match, ComputerLevel level);
  // Whether it thinks, or has thought, for this turn of `match` at `level`.
  bool isFor(const Match& match, ComputerLevel level) const;
  // One frame's slice (sliceNodes of the level); `dt` is the frame's time.
  void think(float dt);
  // The nodes of one slice: ComputerThinker::sliceNodes of the level times the host's share,
  // at least one. The browser's processor runs the search slower than a desktop's, so its page
  // takes a smaller share; the move is the same whatever the slices (a budget of nodes).
  static std::int64_t sliceNodes(ComputerLevel level);
  static void setSliceShare(double share);
  // The rest of the search at once.
  void finishNow();
  void drop();

  bool isStarted() const { return thinker != nullptr; }
  bool isDone() const { return thinker != nullptr && thinker->isDone(); }
  // Once done: the move, or nothing when the seat has no move.
  std::optional<ComputerMove> move() const;
  ComputerLevel level() const { return level_; }
  // Seconds of frames it has been fed, and how many slices.
  float thinkingTime() const { return time; }
  int slices() const { return sliceCount; }
  std::int64_t nodesUsed() const { return thinker != nullptr ? thinker->nodesUsed() : 0; }

 private:
  std::unique_ptr<ComputerThinker> thinker;
  ComputerLevel level_ = CL_NORMAL;
  Position position;
  int turnIndex = -1;
  float time = 0;
  int sliceCount = 0;
};
