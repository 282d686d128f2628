#pragma once

#include "engine/core/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Moves the target in a straight line from where it is at start to `destination`.
class MoveTo : public TimedAction {
 public:
  static MoveTo* create(float seconds, Vec2 destination);
  MoveTo(float seconds, Vec2 destination) : TimedAction(seconds), destination_(destination) {}
  void start(Node* target) override;
  double quietTime(bool shown) const override { return lookQuietTime(shown); }
  double freshQuietTime(bool shown) const override { return shown ? 0 : kNever; }

 protected:
  void update(double progress) override;

 private:
  Vec2 destination_;
  Vec2 origin_;
};

}  // namespace engine
