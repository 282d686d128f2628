#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionGroup.h"

namespace engine {

// Runs actions at the same time; done when the longest is done.
class Spawn : public ActionGroup {
 public:
  static Spawn* create(std::initializer_list<Action*> actions);
  static Spawn* create(const std::vector<Action*>& actions);
  explicit Spawn(const std::vector<Action*>& actions) : ActionGroup(actions) {}

  void start(Node* target) override;
  double advance(double dt) override;
  void stop() override;
  double duration() const override;
  double timeLeft() const override;
  double quietTime(bool shown) const override;
  double freshQuietTime(bool shown) const override;
};

}  // namespace engine
