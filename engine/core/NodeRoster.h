#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace engine {

// The nodes that currently have work of one kind (actions, timers), one reference each, in
// the order they first got some. Steps walk a copy, so nodes may come and go meanwhile.
class NodeRoster {
 public:
  void add(Node* node) {
    if (std::find(nodes_.begin(), nodes_.end(), node) == nodes_.end()) nodes_.emplace_back(node);
  }
  std::vector<Handle<Node>> snapshot() const { return nodes_; }
  template <class Idle>
  void dropIdle(Idle idle) {
    std::erase_if(nodes_, [&](const Handle<Node>& node) { return idle(*node); });
  }
  std::vector<Handle<Node>> takeAll() { return std::exchange(nodes_, {}); }
  std::size_t size() const { return nodes_.size(); }

 private:
  std::vector<Handle<Node>> nodes_;
};

}  // namespace engine
