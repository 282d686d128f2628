/*
 * Slides a node along a line: start notes its position, and update interpolates from there. Going
 * from x 10 to x 50, progress 0.25 gives x 20.
 */
#include "engine/actions/MoveTo.h"

#include "engine/core/Node.h"

namespace engine {

MoveTo* MoveTo::create(float seconds, Vec2 destination) {
  return createAutoreleased(new MoveTo(seconds, destination));
}

void MoveTo::start(Node* target) {
  TimedAction::start(target);
  if (target)
    origin_ = target->position();
}

void MoveTo::update(double progress) {
  if (!target_)
    return;
  const auto t = static_cast<float>(progress);
  target_->setPosition(origin_ + (destination_ - origin_) * t);
}

}  // namespace engine
