#include "engine/backends/sdl/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::sdl {

namespace {

// About a day of frames: further than that is as good as never, and the count stays small.
constexpr long kFarest = 5'000'000;

}  // namespace

long FramePacer::framesUntilDue(double quietSeconds, double interval) {
  if (std::isnan(quietSeconds) || quietSeconds <= 0 || interval <= 0)
    return 1;
  if (std::isinf(quietSeconds))
    return 0;
  // Step k has gathered k intervals; rounding of a float step must not cost a frame.
  const double frames = std::ceil(quietSeconds / interval - 1e-3);
  if (frames >= static_cast<double>(kFarest))
    return kFarest;
  return frames < 1 ? 1 : static_cast<long>(frames);
}

FramePacer::Wait FramePacer::next(double now, double quietSeconds) {
  const long frames = framesUntilDue(quietSeconds, interval_);
  if (frames == 1) {
    slot_ += interval_;
    // Far behind (a stall, a debugger): count afresh instead of racing to catch up.
    if (now - slot_ > 5 * interval_)
      slot_ = now;
    return {slot_, false};
  }
  sleepFrames_ = frames;
  if (frames == 0)
    return {std::numeric_limits<double>::infinity(), true};
  return {slot_ + static_cast<double>(frames) * interval_, true};
}

FramePacer::Wake FramePacer::wake(double now, bool byEvent) {
  const double since = (now - slot_) / interval_;
  // Woken by an event (a touch), the frame that follows is the first at or after now, so the
  // event comes in the step that a loop that never slept would have given it. At its time, the
  // frame is the one that was due, even when the wake-up came a little late.
  const double slots = byEvent || sleepFrames_ == 0
                           ? std::ceil(since)
                           : std::max(static_cast<double>(sleepFrames_), std::floor(since));
  const long frames = slots < 1 ? 1 : static_cast<long>(std::min(slots, 1e12));
  slot_ += static_cast<double>(frames) * interval_;
  return {static_cast<int>(std::min<long>(frames - 1, std::numeric_limits<int>::max())), slot_};
}

}  // namespace engine::sdl
