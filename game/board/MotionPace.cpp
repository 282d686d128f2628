/*
 * Turns one process-wide flag, created on first use, into the factor that motion times are
 * multiplied by.
 */
#include "game/board/MotionPace.h"

namespace {

bool& reducedFlag() {
  static bool reduced = false;
  return reduced;
}

}  // namespace

void MotionPace::setReduced(bool reduced) {
  reducedFlag() = reduced;
}

bool MotionPace::isReduced() {
  return reducedFlag();
}

float MotionPace::share() {
  return reducedFlag() ? kReducedShare : 1.0f;
}
