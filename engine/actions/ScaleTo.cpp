/*
 * Changes a node's scale on each axis from the value noted at start to a fixed end value; the
 * single-scale create uses one value for both. Going from 1 to 3, progress 0.5 gives 2.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/core/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float seconds, float scale) {
  return create(seconds, scale, scale);
}

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
  return createAutoreleased(new ScaleTo(seconds, scaleX, scaleY));
}

void ScaleTo::start(Node* target) {
  TimedAction::start(target);
  if (target) {
    startX_ = target->scaleX();
    startY_ = target->scaleY();
  }
}

void ScaleTo::update(double progress) {
  if (!target_)
    return;
  const auto t = static_cast<float>(progress);
  target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

}  // namespace engine
