#pragma once

#include "engine/core/NodeRoster.h"

namespace engine {

// Advances the actions of every node that has some. Each node keeps its own action list;
// the runner keeps the nodes (one reference each) in the order they first got an action.
// Actions run in that node order, and per node in the order they were run. Actions and
// nodes added during a step wait for the next step.
class ActionRunner {
 public:
  void activate(Node* node);
  // Drops the node's reference now rather than at the next step; for a node cleaned up.
  void release(const Node* node) { nodes_.remove(node); }
  void step(double dt);
  void clear();
  std::size_t activeNodeCount() const { return nodes_.size(); }
  // Seconds until an action may show something (Action::quietTime, with its node shown or
  // not); paused actions wait for their resume.
  double quietTime() const;

 private:
  NodeRoster nodes_;
};

}  // namespace engine
