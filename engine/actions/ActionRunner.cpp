/*
 * Moves the actions of its registered nodes on by each frame's time, drops finished ones, and then
 * forgets nodes with none left.
 */
#include "engine/actions/ActionRunner.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace engine {

void ActionRunner::activate(Node* node) {
  if (std::find(nodes_.begin(), nodes_.end(), node) == nodes_.end()) nodes_.emplace_back(node);
}

void ActionRunner::step(double dt) {
  // Walks copies, because an advancing action may activate nodes or change action lists, which
  // would invalidate iterators into the originals.
  const std::vector<Handle<Node>> nodes = nodes_;
  for (const Handle<Node>& node : nodes) {
    if (node->areActionsPaused()) continue;
    const std::vector<Handle<Action>> actions = node->actionList();
    for (const Handle<Action>& action : actions) {
      auto& list = node->actionList();
      // An earlier action in this pass may have removed this one.
      if (std::find(list.begin(), list.end(), action) == list.end()) continue;
      if (node->areActionsPaused()) break;
      action->advance(dt);
      if (action->isDone()) {
        auto& current = node->actionList();
        auto found = std::find(current.begin(), current.end(), action);
        if (found != current.end()) current.erase(found);
      }
    }
  }
  std::erase_if(nodes_, [](const Handle<Node>& node) { return node->actionList().empty(); });
}

void ActionRunner::clear() {
  const std::vector<Handle<Node>> nodes = std::move(nodes_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  nodes_.clear();
  for (const Handle<Node>& node : nodes) node->stopAllActions();
}

}  // namespace engine
