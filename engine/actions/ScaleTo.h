/*
 * Timed action that brings a node's horizontal and vertical scale to the end values given at
 * construction.
 */
#pragma once

#include "engine/core/Action.h"

namespace engine {

class ScaleTo : public TimedAction {
 public:
  static ScaleTo* create(float seconds, float scale);
  static ScaleTo* create(float seconds, float scaleX, float scaleY);
  ScaleTo(float seconds, float scaleX, float scaleY)
      : TimedAction(seconds), endX_(scaleX), endY_(scaleY) {}
  void start(Node* target) override;
  double quietTime(bool shown) const override { return lookQuietTime(shown); }
  // Once shown, it needs a frame from its first moment; unshown, it never asks for one.
  double freshQuietTime(bool shown) const override { return shown ? 0 : kNever; }

 protected:
  void update(double progress) override;

 private:
  float endX_, endY_;
  float startX_ = 1, startY_ = 1;
};

}  // namespace engine
