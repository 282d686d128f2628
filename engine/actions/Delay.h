#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Delay : public TimedAction {
 public:
  static Delay* create(float seconds);
  explicit Delay(float seconds) : TimedAction(seconds) {}

 protected:
  void update(double) override {}
};

}  // namespace engine
