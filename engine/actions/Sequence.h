#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/RefList.h"

namespace engine {

// Runs actions one after another; each starts when the one before it ends, in the same frame.
class Sequence : public Action {
 public:
  static Sequence* create(std::initializer_list<Action*> actions);
  static Sequence* create(const std::vector<Action*>& actions);
  explicit Sequence(const std::vector<Action*>& actions);

  void start(Node* target) override;
  double advance(double dt) override;
  void stop() override;
  double duration() const override;

 private:
  RefList<Action> actions_;
  std::size_t current_ = 0;
};

}  // namespace engine
