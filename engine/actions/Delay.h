#pragma once

#include "engine/core/Action.h"

namespace engine {

class Delay : public TimedAction {
 public:
  static Delay* create(float seconds);
  explicit Delay(float seconds) : TimedAction(seconds) {}
  // A delay shows nothing; what follows it in a sequence may.
  double quietTime(bool) const override { return kNever; }
  double freshQuietTime(bool) const override { return kNever; }

 protected:
  void update(double) override {}
};

}  // namespace engine
