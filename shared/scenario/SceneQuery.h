#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"

namespace scenario {

// Every node of the tree under root (root included), parents before children, in child order.
std::vector<engine::Node*> allNodes(engine::Node* root);

template <class T>
std::vector<T*> findAll(engine::Node* root) {
  std::vector<T*> found;
  for (engine::Node* node : allNodes(root))
    if (auto* typed = dynamic_cast<T*>(node))
      found.push_back(typed);
  return found;
}

template <class T>
T* findFirst(engine::Node* root) {
  const std::vector<T*> found = findAll<T>(root);
  return found.empty() ? nullptr : found.front();
}

std::vector<engine::Node*> findByTag(engine::Node* root, int tag);

// Visible when the node and all its ancestors are.
bool isShown(const engine::Node* node);

// The node's content rectangle in world space (the upright hull when it is turned).
engine::Rect worldBox(const engine::Node* node);
engine::Vec2 worldCentre(const engine::Node* node);

// True when inner lies inside outer, with `slack` points to spare on each side.
bool contains(const engine::Rect& outer, const engine::Rect& inner, float slack = 0.5f);

}  // namespace scenario
