#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger, in design points of the running scene (world space).
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;
};

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
