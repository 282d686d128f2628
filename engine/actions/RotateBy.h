#pragma once

#include "engine/core/Action.h"

namespace engine {

// Turns the target clockwise by `degrees` from its rotation at start.
class RotateBy : public TimedAction {
 public:
  static RotateBy* create(float seconds, float degrees);
  RotateBy(float seconds, float degrees) : TimedAction(seconds), delta_(degrees) {}
  void start(Node* target) override;
  double quietTime(bool shown) const override { return lookQuietTime(shown); }
  double freshQuietTime(bool shown) const override { return shown ? 0 : kNever; }

 protected:
  void update(double progress) override;

 private:
  float delta_;
  float startAngle_ = 0;
};

}  // namespace engine
