#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/NodeRoster.h"

namespace engine {

// Runs the timers of every node that has some (see Node::schedule). Nodes are kept, one
// reference each, in the order they first scheduled something; per node, timers run in the
// order they were scheduled. Timers added during a step first run in the next step.
class Scheduler {
 public:
  void activate(Node* node);
  // Drops the node's reference now rather than at the next step; for a node cleaned up.
  void release(const Node* node) { nodes_.remove(node); }
  void step(double dt);
  void clear();
  std::size_t activeNodeCount() const { return nodes_.size(); }
  // Seconds until the first timer is due; 0 when one runs every frame, infinity with none.
  double quietTime() const;

 private:
  NodeRoster nodes_;
};

}  // namespace engine
