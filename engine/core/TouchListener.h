#pragma once

#include <functional>

#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"

namespace engine {

// One touch at a time, one-by-one. A touch goes to the listener that claims it by returning
// true from onBegan (no onBegan claims nothing); moved, ended and cancelled then go to the
// listeners that claimed it. With swallowing on, a claim stops the touch from reaching
// listeners further back.
class TouchListener : public EventListener {
 public:
  static TouchListener* create();

  std::function<bool(const Touch&, const TouchEvent&)> onBegan;
  std::function<void(const Touch&, const TouchEvent&)> onMoved;
  std::function<void(const Touch&, const TouchEvent&)> onEnded;
  std::function<void(const Touch&, const TouchEvent&)> onCancelled;

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool swallowsTouches() const { return swallow_; }

 private:
  bool swallow_ = false;
};

}  // namespace engine
