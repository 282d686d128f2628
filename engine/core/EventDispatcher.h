#pragma once

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/KeyListener.h"
#include "engine/core/TouchListener.h"

namespace engine {

class Node;
class Scene;

// Delivers touches and key releases to listeners in scene-graph order: the node drawn last
// (front-most) is asked first; several listeners on one node in the order they were added.
// Listeners whose node is not in the running scene, or is hidden (itself or an ancestor),
// are skipped. Listeners and nodes may be removed from inside a handler: a listener removed
// during a dispatch is not called again.
class EventDispatcher {
 public:
  void addTouchListener(TouchListener* listener, Node* node);
  void addKeyListener(KeyListener* listener, Node* node);
  void removeListener(EventListener* listener);
  // Removes the listeners registered for this node only (not its children's).
  void removeListenersOf(Node* node);
  void clear();

  void dispatchTouch(Scene* runningScene, TouchPhase phase, const Touch& touch);
  void dispatchKeyReleased(Scene* runningScene, int keyCode);

  std::size_t listenerCount() const { return touchListeners_.size() + keyListeners_.size(); }

 private:
  template <class L>
  void add(L* listener, Node* node, std::vector<Handle<L>>& list);
  template <class L>
  std::vector<Handle<L>> inPriorityOrder(Scene* runningScene,
                                         const std::vector<Handle<L>>& listeners) const;
  void unregister(EventListener* listener);

  std::vector<Handle<TouchListener>> touchListeners_;
  std::vector<Handle<KeyListener>> keyListeners_;
  std::map<int, std::vector<Handle<TouchListener>>> claims_;  // touch id -> claimers
};

}  // namespace engine
