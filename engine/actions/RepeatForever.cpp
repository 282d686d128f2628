#include "engine/actions/RepeatForever.h"

#include <limits>

namespace engine {

RepeatForever* RepeatForever::create(Action* action) {
  return createAutoreleased(new RepeatForever(action));
}

void RepeatForever::start(Node* target) {
  Action::start(target);
  if (inner_)
    inner_->start(target);
}

double RepeatForever::advance(double dt) {
  if (isDone() || !inner_)
    return 0;
  // Keeps this object alive if the inner action's step drops the last reference to it.
  Handle<Action> keep(this);
  while (true) {
    dt = inner_->advance(dt);
    // Checks this action first: if it was stopped from inside the step, the inner one must not be
    // restarted.
    if (isDone() || !inner_->isDone())
      return 0;
    inner_->start(target_);
    // A zero-length action repeats once per frame rather than for ever within one.
    if (inner_->duration() <= kTimeTolerance)
      return 0;
  }
}

void RepeatForever::stop() {
  Action::stop();
  if (inner_)
    inner_->stop();
}

double RepeatForever::duration() const {
  return std::numeric_limits<double>::infinity();
}

// Quiet through its own round, then through as many fresh rounds as stay quiet.
double RepeatForever::quietTime(bool shown) const {
  if (isDone() || !inner_)
    return kNever;
  const double quiet = inner_->quietTime(shown);
  const double left = inner_->timeLeft();
  if (quiet <= left)
    return quiet;
  return left + freshQuietTime(shown);
}

double RepeatForever::freshQuietTime(bool shown) const {
  return inner_ ? inner_->freshQuietTime(shown) : kNever;
}

}  // namespace engine
