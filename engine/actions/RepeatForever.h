#pragma once

#include "engine/core/Action.h"
#include "engine/core/Handle.h"

namespace engine {

// Restarts its action each time it ends, carrying over the frame's left-over time.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(Action* action);
  explicit RepeatForever(Action* action) : inner_(action) {}

  void start(Node* target) override;
  double advance(double dt) override;
  void stop() override;
  double duration() const override;
  double timeLeft() const override { return kNever; }
  double quietTime(bool shown) const override;
  double freshQuietTime(bool shown) const override;

 private:
  Handle<Action> inner_;
};

}  // namespace engine
