/*
 * An action that only lets its time pass, since its update changes nothing.
 */
#pragma once

#include "engine/core/Action.h"

namespace engine {

class Delay : public TimedAction {
 public:
  static Delay* create(float seconds);
  explicit Delay(float seconds) : TimedAction(seconds) {}

 protected:
  void update(double) override {}
};

}  // namespace engine
