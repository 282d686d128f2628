/*
 * Delivers touches and key releases to listeners bound to nodes, starting with the node drawn
 * last. A beginning touch is offered down that order, and the listeners that accept it are
 * recorded in claims_ under the touch id; its later phases go to those claimers only. Handlers may
 * add or remove listeners while they run, so dispatch walks copies and checks a listener again
 * just before calling it. A listener's binding, its node's listener count and the lists have to
 * change together.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Position of every visible node of the running scene in drawing order.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
  // Returning here leaves the whole subtree without numbers, which is how listeners under a hidden
  // node drop out.
  if (!node->isVisible())
    return;
  const std::vector<Node*> sorted = node->childrenInDrawOrder();
  std::size_t i = 0;
  // Children with negative z are drawn behind their parent and so get lower numbers: with children
  // at z -1 and 2, the order is first child 0, parent 1, second child 2.
  for (; i < sorted.size() && sorted[i]->localZOrder() < 0; ++i)
    numberInDrawOrder(sorted[i], order, next);
  order[node] = next++;
  for (; i < sorted.size(); ++i)
    numberInDrawOrder(sorted[i], order, next);
}

template <class L>
bool canHear(const Handle<L>& listener) {
  return listener->isRegistered() && listener->isEnabled();
}

}  // namespace

template <class L>
void EventDispatcher::add(L* listener, Node* node, std::vector<Handle<L>>& list) {
  if (!listener || !node)
    return;
  if (listener->isRegistered()) {
    Log::warn("engine", "an event listener was registered twice; ignored");
    return;
  }
  listener->bindNode(node);
  node->noteListenerAdded();
  list.emplace_back(listener);
}

void EventDispatcher::addTouchListener(TouchListener* listener, Node* node) {
  add(listener, node, touchListeners_);
}

void EventDispatcher::addKeyListener(KeyListener* listener, Node* node) {
  add(listener, node, keyListeners_);
}

// Reads the node before the binding is cleared, since its count must go down. The caller still has
// to take the listener out of the lists.
void EventDispatcher::unregister(EventListener* listener) {
  if (Node* node = listener->node())
    node->noteListenerRemoved();
  listener->bindNode(nullptr);
}

void EventDispatcher::removeListener(EventListener* listener) {
  if (!listener || !listener->isRegistered())
    return;
  // The lists may hold the last references, and the listener is still needed for the comparisons
  // after it has been erased from them.
  Handle<EventListener> keep(listener);
  unregister(listener);
  std::erase_if(touchListeners_, [&](const auto& l) { return l.get() == listener; });
  std::erase_if(keyListeners_, [&](const auto& l) { return l.get() == listener; });
  // Claims are purged too, so a touch in progress stops reaching the removed listener.
  for (auto& [id, claimers] : claims_) {
    std::erase_if(claimers, [&](const auto& l) { return l.get() == listener; });
  }
}

void EventDispatcher::removeListenersOf(Node* node) {
  // Gathered first because removeListener erases from the very lists that are searched here.
  std::vector<Handle<EventListener>> doomed;
  for (const auto& l : touchListeners_) {
    if (l->node() == node)
      doomed.emplace_back(l.get());
  }
  for (const auto& l : keyListeners_) {
    if (l->node() == node)
      doomed.emplace_back(l.get());
  }
  for (const auto& l : doomed)
    removeListener(l.get());
}

void EventDispatcher::clear() {
  for (const auto& l : touchListeners_)
    unregister(l.get());
  for (const auto& l : keyListeners_)
    unregister(l.get());
  touchListeners_.clear();
  keyListeners_.clear();
  claims_.clear();
}

template <class L>
std::vector<Handle<L>> EventDispatcher::inPriorityOrder(
    Scene* runningScene, const std::vector<Handle<L>>& listeners) const {
  std::vector<Handle<L>> result;
  if (!runningScene)
    return result;
  // The numbering is rebuilt for each call, so it follows the current tree at the cost of a walk
  // over the visible nodes.
  std::unordered_map<const Node*, int> order;
  int next = 0;
  numberInDrawOrder(runningScene, order, next);
  std::vector<std::pair<int, Handle<L>>> ranked;
  for (const auto& listener : listeners) {
    if (!canHear(listener))
      continue;
    const auto found = order.find(listener->node());
    // Skip nodes outside the running scene and nodes that are hidden or under a hidden one.
    if (found == order.end() || !listener->node()->isRunning())
      continue;
    ranked.emplace_back(found->second, listener);
  }
  // Higher numbers were drawn later and go first; the stable sort keeps registration order among
  // listeners on the same node.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [rank, listener] : ranked)
    result.push_back(listener);
  return result;
}

void EventDispatcher::dispatchTouch(Scene* runningScene, TouchPhase phase, const Touch& touch) {
  const TouchEvent event{phase};
  if (phase == TouchPhase::Began) {
    // A reused touch id must not inherit claimers from a touch that never got its end.
    claims_.erase(touch.id);
    for (const auto& listener : inPriorityOrder(runningScene, touchListeners_)) {
      // Asked again because an earlier handler in this loop may have removed or disabled this
      // listener.
      if (!canHear(listener) || !listener->onBegan)
        continue;
      // The handler may detach its own node, so a reference is held until the call is over. The
      // function is copied as well, in case the handler replaces onBegan while it runs.
      Handle<Node> keepNode(listener->node());
      auto handler = listener->onBegan;
      if (!handler(touch, event))
        continue;
      // A handler that removed its own listener and still returned true must not leave a claim
      // behind.
      if (listener->isRegistered())
        claims_[touch.id].push_back(listener);
      if (listener->swallowsTouches())
        break;
    }
    return;
  }
  const auto found = claims_.find(touch.id);
  if (found == claims_.end())
    return;
  // Copied because a handler that removes a listener edits the stored claim list during this loop.
  const std::vector<Handle<TouchListener>> claimers = found->second;
  // Ended and cancelled touches give up their claims before the handlers run; a move keeps them.
  if (phase != TouchPhase::Moved)
    claims_.erase(touch.id);
  for (const auto& listener : claimers) {
    // Visibility and draw order are not checked again, so a claimer whose node was hidden during
    // the touch still hears how it ends.
    if (!canHear(listener))
      continue;
    Handle<Node> keepNode(listener->node());
    auto handler = phase == TouchPhase::Moved   ? listener->onMoved
                   : phase == TouchPhase::Ended ? listener->onEnded
                                                : listener->onCancelled;
    if (handler)
      handler(touch, event);
  }
}

void EventDispatcher::dispatchKeyReleased(Scene* runningScene, int keyCode) {
  const KeyEvent event{keyCode};
  // Keys have no claims and no swallowing: a handler cannot keep the release from the listeners
  // after it, except by removing or disabling them.
  for (const auto& listener : inPriorityOrder(runningScene, keyListeners_)) {
    if (!canHear(listener) || !listener->onReleased)
      continue;
    Handle<Node> keepNode(listener->node());
    auto handler = listener->onReleased;
    handler(keyCode, event);
  }
}

}  // namespace engine
