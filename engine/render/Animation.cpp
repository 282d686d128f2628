/*
 * Builds an autoreleased list of frames with its timing and works out how long playing it takes.
 */
#include "engine/render/Animation.h"

#include <algorithm>

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                             int loops) {
  return createAutoreleased(new Animation(frames, delayPerFrame, loops));
}

Animation::Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame, int loops)
    : delayPerFrame_(delayPerFrame), loops_(loops) {
  for (SpriteFrame* frame : frames)
    frames_.pushBack(frame);
}

// A negative delay counts as 0 and fewer than one loop as 1: 4 frames of 0.5 seconds with loops 0
// give 2 seconds.
double Animation::duration() const {
  return static_cast<double>(frames_.size()) * std::max(0.0f, delayPerFrame_) * std::max(1, loops_);
}

}  // namespace engine
