/*
 * Averages the frame rate over stretches of at least one second.
 */
#include "engine/backends/sdl/FrameRateCounter.h"

namespace engine::sdl {

std::optional<double> FrameRateCounter::frameShown(double seconds) {
  // The first frame only starts the clock; 60 more within one second give 60.
  if (!started_) {
    started_ = true;
    since_ = seconds;
    return std::nullopt;
  }
  ++frames_;
  const double gathered = seconds - since_;
  if (gathered < 1.0)
    return std::nullopt;
  const double rate = frames_ / gathered;
  since_ = seconds;
  frames_ = 0;
  return rate;
}

}  // namespace engine::sdl
