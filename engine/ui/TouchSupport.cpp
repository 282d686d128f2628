/*
 * Provides hit testing in a node's own coordinates and the set-up and removal of a swallowing
 * touch listener. The handle from listenForTouches() goes back to stopListening(), which empties
 * it, so a repeated call does nothing.
 */
#include "engine/ui/TouchSupport.h"

#include "engine/core/Node.h"
#include "engine/core/Stage.h"

namespace engine {

bool contentContains(const Node& node, Vec2 worldPoint) {
  const Size size = node.contentSize();
  return Rect{{0, 0}, size}.contains(node.toLocal(worldPoint));
}

Handle<TouchListener> listenForTouches(Node* node) {
  Handle<TouchListener> listener(TouchListener::create());
  listener->setSwallowTouches(true);
  Stage::instance().eventDispatcher().addTouchListener(listener.get(), node);
  return listener;
}

void stopListening(Handle<TouchListener>& listener) {
  if (listener)
    Stage::instance().eventDispatcher().removeListener(listener.get());
  listener.reset();
}

}  // namespace engine
