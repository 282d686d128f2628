/*
 * Answers questions about a node tree: which nodes it holds, whether one is visible, and where it
 * lies in the world. Searches first flatten the tree into a list and then filter it, so their
 * results share its order. Boxes and centres come from the content size passed through the node's
 * own transform to world space.
 */
#include "shared/scenario/SceneQuery.h"

#include <algorithm>

namespace scenario {

namespace {

// Recurses once per level and needs a node that is not null; allNodes checks the root before the
// first call.
void collect(engine::Node* node, std::vector<engine::Node*>& out) {
  out.push_back(node);
  for (engine::Node* child : node->children())
    collect(child, out);
}

}  // namespace

std::vector<engine::Node*> allNodes(engine::Node* root) {
  std::vector<engine::Node*> out;
  if (root != nullptr)
    collect(root, out);
  return out;
}

std::vector<engine::Node*> findByTag(engine::Node* root, int tag) {
  std::vector<engine::Node*> found;
  for (engine::Node* node : allNodes(root))
    if (node->tag() == tag)
      found.push_back(node);
  return found;
}

bool isShown(const engine::Node* node) {
  for (const engine::Node* n = node; n != nullptr; n = n->parent())
    if (!n->isVisible())
      return false;
  // A null node skips the loop and ends here as not shown.
  return node != nullptr;
}

engine::Rect worldBox(const engine::Node* node) {
  const engine::Size size = node->contentSize();
  // All four corners are needed because a turned node's extremes can be at any of them: a 100 by
  // 50 node turned a quarter becomes a box 50 wide and 100 high.
  const engine::Vec2 corners[] = {node->toWorld({0, 0}), node->toWorld({size.width, 0}),
                                  node->toWorld({0, size.height}),
                                  node->toWorld({size.width, size.height})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const engine::Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {{minX, minY}, {maxX - minX, maxY - minY}};
}

engine::Vec2 worldCentre(const engine::Node* node) {
  const engine::Size size = node->contentSize();
  return node->toWorld({size.width / 2, size.height / 2});
}

// Slack widens outer on all four sides: with 0.5, an inner edge at 100.4 still fits an outer edge
// at 100.
bool contains(const engine::Rect& outer, const engine::Rect& inner, float slack) {
  return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
         inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

}  // namespace scenario
