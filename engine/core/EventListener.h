#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// A listener registered for a node with scene-graph priority: it hears events only while
// its node is in the running scene and (for touches) visible with all its ancestors.
// The dispatcher holds one reference to each registered listener; node() is non-owning.
class EventListener : public Ref {
 public:
  Node* node() const { return node_; }
  bool isRegistered() const { return node_ != nullptr; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

 protected:
  EventListener() = default;
  ~EventListener() override = default;

 private:
  friend class EventDispatcher;
  void bindNode(Node* node) { node_ = node; }

  Node* node_ = nullptr;
  bool enabled_ = true;
};

}  // namespace engine
