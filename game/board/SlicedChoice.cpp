#include "game/board/SlicedChoice.h"

#include <limits>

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
  thinker->think(ComputerThinker::sliceNodes(level_));
}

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
