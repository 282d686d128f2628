#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace engine {

void Scheduler::activate(Node* node) {
  if (std::find(nodes_.begin(), nodes_.end(), node) == nodes_.end()) nodes_.emplace_back(node);
}

void Scheduler::step(double dt) {
  const std::vector<Handle<Node>> nodes = nodes_;
  for (const Handle<Node>& node : nodes) {
    const auto timers = node->timerList();
    for (const auto& timer : timers) {
      if (timer->cancelled) continue;
      timer->elapsed += dt;
      if (timer->interval > 0 && timer->elapsed < timer->interval - Action::kTimeTolerance) continue;
      const auto elapsed = static_cast<float>(timer->elapsed);
      timer->elapsed = 0;
      auto callback = timer->callback;
      if (callback) callback(elapsed);
    }
  }
  std::erase_if(nodes_, [](const Handle<Node>& node) { return node->timerList().empty(); });
}

void Scheduler::clear() {
  const std::vector<Handle<Node>> nodes = std::move(nodes_);
  nodes_.clear();
  for (const Handle<Node>& node : nodes) node->unscheduleAll();
}

}  // namespace engine
