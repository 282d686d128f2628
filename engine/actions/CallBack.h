#pragma once

#include <functional>

#include "engine/core/Action.h"

namespace engine {

// Calls a function once, in the frame in which the action is reached; takes no time.
// The function may remove the target or stop its actions.
class CallBack : public Action {
 public:
  static CallBack* create(std::function<void()> function);
  explicit CallBack(std::function<void()> function) : function_(std::move(function)) {}
  double advance(double dt) override;
  double duration() const override { return 0; }
  double freshQuietTime(bool) const override { return 0; }

 private:
  std::function<void()> function_;
};

}  // namespace engine
