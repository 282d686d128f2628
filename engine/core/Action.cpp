/*
 * Turns frame times into progress values from 0 to 1 for update(), and hands back the time an
 * action did not need.
 */
#include "engine/core/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
  target_ = target;
  done_ = false;
}

void Action::stop() {
  done_ = true;
}

double Action::quietTime(bool /*shown*/) const {
  return isDone() ? kNever : 0;
}

void TimedAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
}

double TimedAction::advance(double dt) {
  if (isDone())
    return dt;
  elapsed_ += dt;
  if (elapsed_ >= duration_ - kTimeTolerance) {
    update(1.0);
    finish();
    // With duration 0.3, elapsed 0.28 and dt 0.05, about 0.03 goes back; ending slightly early
    // within the tolerance gives 0.
    return std::max(0.0, elapsed_ - duration_);
  }
  update(duration_ > 0 ? elapsed_ / duration_ : 1.0);
  return 0;
}

double TimedAction::timeLeft() const {
  return isDone() ? 0 : std::max(0.0, duration_ - elapsed_);
}

double TimedAction::lookQuietTime(bool shown) const {
  return shown && !isDone() ? 0 : kNever;
}

}  // namespace engine
