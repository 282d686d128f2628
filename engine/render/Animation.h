#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/RefList.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// Frames shown one after another, `delayPerFrame` seconds each, `loops` times over.
// Data only: run it on a sprite with a FrameAnimate action.
class Animation : public Ref {
 public:
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                           int loops = 1);
  Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame, int loops);

  const RefList<SpriteFrame>& frames() const { return frames_; }
  void addFrame(SpriteFrame* frame) { frames_.pushBack(frame); }
  float delayPerFrame() const { return delayPerFrame_; }
  void setDelayPerFrame(float delay) { delayPerFrame_ = delay; }
  int loops() const { return loops_; }
  void setLoops(int loops) { loops_ = loops; }
  // When set, the sprite gets back the frame it showed before once the animation ends.
  bool restoresOriginalFrame() const { return restoresOriginalFrame_; }
  void setRestoresOriginalFrame(bool restores) { restoresOriginalFrame_ = restores; }
  double duration() const;

 protected:
  ~Animation() override = default;

 private:
  RefList<SpriteFrame> frames_;
  float delayPerFrame_;
  int loops_;
  bool restoresOriginalFrame_ = false;
};

}  // namespace engine
