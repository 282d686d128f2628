/*
 * Turns the action's progress, 0 to 1, into a frame index and hands the sprite a frame only when
 * that index differs from the one last set. start() remembers the frame to restore and stop() lets
 * it go. quietTime() repeats the step arithmetic of update(), so a change to one needs the same
 * change in the other.
 */
#include "engine/render/FrameAnimate.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

FrameAnimate* FrameAnimate::create(Animation* animation) {
  return createAutoreleased(new FrameAnimate(animation));
}

FrameAnimate::FrameAnimate(Animation* animation)
    : TimedAction(animation ? animation->duration() : 0), animation_(animation) {}

void FrameAnimate::start(Node* target) {
  TimedAction::start(target);
  // -1 matches no index, so the first update sets a frame even when it is frame 0.
  shownIndex_ = -1;
  auto* sprite = dynamic_cast<Sprite*>(target);
  originalFrame_.reset(sprite ? sprite->spriteFrame() : nullptr);
}

void FrameAnimate::update(double progress) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite || !animation_)
    return;
  const auto count = static_cast<long>(animation_->frames().size());
  if (count == 0)
    return;
  const long loops = std::max(1, animation_->loops());
  const long total = count * loops;
  // Four frames looped twice make 8 steps: progress 0.625 is step 5, frame 1 of the second loop.
  // The tolerance keeps a product just below a whole number from showing the previous frame.
  auto step = static_cast<long>(std::floor(progress * static_cast<double>(total) + kTimeTolerance));
  // At progress 1 the step equals total, and the remainder below would wrap round to frame 0.
  if (step >= total)
    step = total - 1;
  const long index = step % count;
  if (progress >= 1.0 && animation_->restoresOriginalFrame() && originalFrame_) {
    sprite->setSpriteFrame(originalFrame_.get());
    shownIndex_ = -1;
    return;
  }
  if (index != shownIndex_) {
    sprite->setSpriteFrame(animation_->frames()[static_cast<std::size_t>(index)]);
    shownIndex_ = index;
  }
}

double FrameAnimate::quietTime(bool shown) const {
  if (!shown || isDone())
    return kNever;
  const long total =
      animation_ ? static_cast<long>(animation_->frames().size()) * std::max(1, animation_->loops())
                 : 0;
  // The first step sets the first frame.
  if (shownIndex_ < 0 || total == 0 || duration() <= 0)
    return 0;
  // The step index of update(), and when it next changes.
  const double perStep = duration() / static_cast<double>(total);
  // With 8 steps in 2 seconds each lasts 0.25: at 0.6 elapsed the next change is at 0.75, so about
  // 0.15 is quiet.
  const double next = (std::floor(elapsed() / perStep + kTimeTolerance) + 1) * perStep;
  return std::clamp(next - elapsed() - kTimeTolerance, 0.0, timeLeft());
}

void FrameAnimate::stop() {
  TimedAction::stop();
  originalFrame_.reset();
}

}  // namespace engine
