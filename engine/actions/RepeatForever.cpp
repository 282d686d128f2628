#include "engine/actions/RepeatForever.h"

#include <limits>

namespace engine {

RepeatForever* RepeatForever::create(Action* action) {
  return static_cast<RepeatForever*>((new RepeatForever(action))->autorelease());
}

void RepeatForever::start(Node* target) {
  Action::start(target);
  if (inner_) inner_->start(target);
}

double RepeatForever::advance(double dt) {
  if (isDone() || !inner_) return 0;
  Handle<Action> keep(this);
  while (true) {
    const double before = dt;
    dt = inner_->advance(dt);
    if (isDone() || !inner_->isDone()) return 0;
    inner_->start(target_);
    // An inner action that takes no time would loop for ever within one frame.
    if (dt <= 0 || dt >= before) return 0;
  }
}

void RepeatForever::stop() {
  Action::stop();
  if (inner_) inner_->stop();
}

double RepeatForever::duration() const { return std::numeric_limits<double>::infinity(); }

}  // namespace engine
