/*
 * Turns a node by a set angle, measured from the rotation noted at start so rounding does not add
 * up: from 30 by 90, progress 0.5 gives 75.
 */
#include "engine/actions/RotateBy.h"

#include "engine/core/Node.h"

namespace engine {

RotateBy* RotateBy::create(float seconds, float degrees) {
  return createAutoreleased(new RotateBy(seconds, degrees));
}

void RotateBy::start(Node* target) {
  TimedAction::start(target);
  if (target)
    startAngle_ = target->rotation();
}

void RotateBy::update(double progress) {
  if (target_)
    target_->setRotation(startAngle_ + delta_ * static_cast<float>(progress));
}

}  // namespace engine
