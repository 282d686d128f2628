/*
 * Advances node timers from a copied work list, calls those that are due, then lets go of nodes
 * with no timers left.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Action.h"

namespace engine {

void Scheduler::activate(Node* node) {
  nodes_.add(node);
}

void Scheduler::step(double dt) {
  // Every list is copied before any timer runs, so what a callback schedules on any node
  // waits for the next step.
  const auto work = nodes_.snapshot([](Node& node) { return node.timerList(); });
  for (const auto& [node, timers] : work) {
    for (const auto& timer : timers) {
      // An earlier callback in this step may have cancelled it, and the copied list still holds
      // it.
      if (timer->cancelled)
        continue;
      timer->elapsed += dt;
      if (timer->interval > 0 && timer->elapsed < timer->interval - Action::kTimeTolerance)
        continue;
      const auto elapsed = static_cast<float>(timer->elapsed);
      // The surplus is not carried over: interval 1 with steps of 0.4 fires at 1.2, passes 1.2 and
      // restarts from 0.
      timer->elapsed = 0;
      auto callback = timer->callback;
      if (callback)
        callback(elapsed);
    }
  }
  nodes_.dropIdle([](Node& node) { return node.timerList().empty(); });
}

double Scheduler::quietTime() const {
  double soonest = Action::kNever;
  for (const Handle<Node>& node : nodes_.nodes()) {
    for (const auto& timer : node->timers_) {
      if (timer->cancelled)
        continue;
      if (timer->interval <= 0)
        return 0;
      // An overdue timer counts as 0, never negative.
      soonest = std::min(soonest,
                         std::max(0.0, timer->interval - Action::kTimeTolerance - timer->elapsed));
    }
  }
  return soonest;
}

void Scheduler::clear() {
  // takeAll() empties the roster first, so unscheduling cannot disturb this loop.
  for (const Handle<Node>& node : nodes_.takeAll())
    node->unscheduleAll();
}

}  // namespace engine
