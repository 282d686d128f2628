/*
 * Spreads one computer search over frames: startFor ties a thinker to a position, turn and level,
 * think feeds it one slice at a time, and move answers only once it is done.
 */
#include "game/board/SlicedChoice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double& sliceShare() {
  static double share = 1.0;
  return share;
}

}  // namespace

std::int64_t SlicedChoice::sliceNodes(ComputerLevel level) {
  const double nodes =
      std::round(static_cast<double>(ComputerThinker::sliceNodes(level)) * sliceShare());
  // A slice of 10 nodes at share 0.25 rounds to 3; at 0.01 it rounds to 0 and is raised to 1, so
  // the search still advances.
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(nodes));
}

void SlicedChoice::setSliceShare(double share) {
  // Zero, negative and non-finite shares fall back to 1; larger ones are cut to 1.
  sliceShare() = std::isfinite(share) && share > 0 ? std::min(share, 1.0) : 1.0;
}

void SlicedChoice::startFor(const Match& match, ComputerLevel level) {
  if (isFor(match, level))
    return;
  thinker = std::make_unique<ComputerThinker>(match, level);
  level_ = level;
  position = match.position();
  turnIndex = match.curPlayerIndex();
  time = 0;
  sliceCount = 0;
}

bool SlicedChoice::isFor(const Match& match, ComputerLevel level) const {
  return thinker != nullptr && level_ == level && turnIndex == match.curPlayerIndex() &&
         position == match.position();
}

void SlicedChoice::think(float dt) {
  if (thinker == nullptr || thinker->isDone())
    return;
  time += dt;
  ++sliceCount;
  thinker->think(sliceNodes(level_));
}

// Adds nothing to the time or slice count.
void SlicedChoice::finishNow() {
  if (thinker != nullptr && !thinker->isDone())
    thinker->think(std::numeric_limits<std::int64_t>::max());
}

void SlicedChoice::drop() {
  thinker.reset();
  turnIndex = -1;
  time = 0;
  sliceCount = 0;
}

std::optional<ComputerMove> SlicedChoice::move() const {
  if (!isDone())
    return std::nullopt;
  return thinker->move();
}
