#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace engine {

// The nodes that currently have work of one kind (actions, timers), one reference each, in
// the order they first got some. Steps walk a copy, so nodes may come and go meanwhile.
class NodeRoster {
 public:
  void add(Node* node) {
    if (std::find(nodes_.begin(), nodes_.end(), node) == nodes_.end())
      nodes_.emplace_back(node);
  }
  // Every node with a copy of its list, all taken before any of the work runs.
  template <class ListOf>
  auto snapshot(ListOf listOf) const {
    using List = std::decay_t<decltype(listOf(std::declval<Node&>()))>;
    std::vector<std::pair<Handle<Node>, List>> work;
    work.reserve(nodes_.size());
    for (const Handle<Node>& node : nodes_)
      work.emplace_back(node, listOf(*node));
    return work;
  }
  template <class Idle>
  void dropIdle(Idle idle) {
    std::erase_if(nodes_, [&](const Handle<Node>& node) { return idle(*node); });
  }
  // Lets go of the node at once (a node taken out of the tree with its work stopped).
  void remove(const Node* node) {
    std::erase_if(nodes_, [node](const Handle<Node>& held) { return held.get() == node; });
  }
  std::vector<Handle<Node>> takeAll() { return std::exchange(nodes_, {}); }
  std::size_t size() const { return nodes_.size(); }
  const std::vector<Handle<Node>>& nodes() const { return nodes_; }

 private:
  std::vector<Handle<Node>> nodes_;
};

}  // namespace engine
