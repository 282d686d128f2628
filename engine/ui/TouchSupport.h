#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/core/TouchListener.h"

namespace engine {

class Node;

// Whether a point of the scene lies inside the node's content rectangle.
bool contentContains(const Node& node, Vec2 worldPoint);

// A swallowing one-by-one listener, registered for `node` with scene-graph priority. The
// widgets make one when they enter the running scene and drop it when they leave.
Handle<TouchListener> listenForTouches(Node* node);
void stopListening(Handle<TouchListener>& listener);

}  // namespace engine
