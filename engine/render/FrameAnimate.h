#pragma once

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// Shows an animation's frames on a Sprite target (other targets are left alone).
// Frame i of each loop shows from i * delay until (i + 1) * delay; at the end the last
// frame stays, or the frame from before comes back if the animation restores it.
class FrameAnimate : public TimedAction {
 public:
  static FrameAnimate* create(Animation* animation);
  explicit FrameAnimate(Animation* animation);
  void start(Node* target) override;
  void stop() override;
  // Shown, it is quiet until its next frame comes; hidden, it stays quiet.
  double quietTime(bool shown) const override;
  double freshQuietTime(bool shown) const override { return shown ? 0 : kNever; }
  Animation* animation() const { return animation_.get(); }

 protected:
  void update(double progress) override;

 private:
  Handle<Animation> animation_;
  Handle<SpriteFrame> originalFrame_;
  long shownIndex_ = -1;
};

}  // namespace engine
