#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionGroup.h"

namespace engine {

// Runs actions one after another; each starts when the one before it ends, in the same frame.
class Sequence : public ActionGroup {
 public:
  static Sequence* create(std::initializer_list<Action*> actions);
  static Sequence* create(const std::vector<Action*>& actions);
  explicit Sequence(const std::vector<Action*>& actions) : ActionGroup(actions) {}

  void start(Node* target) override;
  double advance(double dt) override;
  void stop() override;
  double duration() const override;

 private:
  std::size_t current_ = 0;
};

}  // namespace engine
