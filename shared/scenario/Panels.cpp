/*
 * Finds the open panels of a scene and the buttons and points in them that can be tapped. Panels
 * are looked for among the scene's direct children only, while buttons are gathered from the whole
 * tree under a root. Nothing is remembered between calls, so each answer describes the tree as it
 * stands at that moment.
 */
#include "shared/scenario/Panels.h"

#include "engine/core/ColorLayer.h"
#include "engine/ui/ToggleButton.h"
#include "shared/scenario/SceneQuery.h"

#include <limits>

namespace scenario {

std::vector<engine::Node*> openPanels(engine::Scene* scene) {
  std::vector<engine::Node*> panels;
  if (scene == nullptr)
    return panels;
  for (engine::Node* child : scene->children())
    if (child->tag() == kPanelTag)
      panels.push_back(child);
  return panels;
}

engine::Node* panelBody(const engine::Node* panel) {
  if (panel == nullptr)
    return nullptr;
  for (engine::Node* child : panel->children())
    if (dynamic_cast<engine::ColorLayer*>(child) == nullptr)
      return child;
  return nullptr;
}

// Fractions outside 0 to 1 give points beside the body: 1.01 on a body 500 wide lands at x 505.
// Without a body the result is a default point, not an error.
engine::Vec2 inBody(const engine::Node* panel, float fx, float fy) {
  const engine::Node* body = panelBody(panel);
  if (body == nullptr)
    return {};
  const engine::Size size = body->contentSize();
  return body->toWorld({fx * size.width, fy * size.height});
}

std::vector<engine::MenuButton*> buttonsOf(engine::Node* root) {
  std::vector<engine::MenuButton*> buttons;
  for (engine::MenuButton* button : findAll<engine::MenuButton>(root)) {
    // Only the direct parent is looked at, which is enough to drop a toggle's state buttons while
    // the toggle itself stays in the list.
    if (dynamic_cast<engine::ToggleButton*>(button->parent()) != nullptr)
      continue;
    if (isShown(button) && button->isEnabled())
      buttons.push_back(button);
  }
  return buttons;
}

engine::MenuButton* buttonNearest(engine::Node* root, engine::Vec2 point) {
  engine::MenuButton* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (engine::MenuButton* button : buttonsOf(root)) {
    const engine::Vec2 d = worldCentre(button) - point;
    const float distance = d.x * d.x + d.y * d.y;
    // Squared distances order the same as real ones. The strict comparison keeps the earlier
    // button on a tie, and null remains only when there are no buttons.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = button;
    }
  }
  return best;
}

}  // namespace scenario
