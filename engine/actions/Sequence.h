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
  double timeLeft() const override;
  double quietTime(bool shown) const override;
  double freshQuietTime(bool shown) const override;

 private:
  double quietFrom(std::size_t first, bool shown, bool fresh = false) const;

  std::size_t current_ = 0;
};

}  // namespace engine
