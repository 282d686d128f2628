/*
 * Advances the actions of the listed nodes and works out how long all of them can go unseen.
 * step() works from a snapshot but checks each node's live list as it goes, because a call-back
 * may change that list.
 */
#include "engine/core/ActionRunner.h"

#include <algorithm>

#include "engine/core/Action.h"

namespace engine {

void ActionRunner::activate(Node* node) {
  nodes_.add(node);
}

void ActionRunner::step(double dt) {
  // Every list is copied before any action runs, so what a call-back runs on any node waits
  // for the next step.
  const auto work = nodes_.snapshot([](Node& node) { return node.actionList(); });
  for (const auto& [node, actions] : work) {
    if (node->areActionsPaused())
      continue;
    for (const Handle<Action>& action : actions) {
      auto& list = node->actionList();
      // An earlier action in this step may have stopped this one, which the snapshot still holds.
      if (std::find(list.begin(), list.end(), action) == list.end())
        continue;
      if (node->areActionsPaused())
        break;
      action->advance(dt);
      if (action->isDone()) {
        auto& current = node->actionList();
        // advance() may have added or removed entries, so the position is looked up anew before
        // erasing.
        auto found = std::find(current.begin(), current.end(), action);
        if (found != current.end())
          current.erase(found);
      }
    }
  }
  nodes_.dropIdle([](Node& node) { return node.actionList().empty(); });
}

double ActionRunner::quietTime() const {
  double soonest = Action::kNever;
  for (const Handle<Node>& node : nodes_.nodes()) {
    if (node->areActionsPaused())
      continue;
    const bool shown = node->isShown();
    for (const Handle<Action>& action : node->actions_) {
      soonest = std::min(soonest, action->quietTime(shown));
      if (soonest <= 0)
        return 0;
    }
  }
  return soonest;
}

void ActionRunner::clear() {
  for (const Handle<Node>& node : nodes_.takeAll())
    node->stopAllActions();
}

}  // namespace engine
