#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/MenuButton.h"

namespace scenario {

// The tag every open panel carries as a child of the running scene.
inline constexpr int kPanelTag = 0xFF1234;

// The running scene's direct children with the panel tag, in child order.
std::vector<engine::Node*> openPanels(engine::Scene* scene);

template <class P>
P* openPanel(engine::Scene* scene) {
  for (engine::Node* panel : openPanels(scene))
    if (auto* typed = dynamic_cast<P*>(panel))
      return typed;
  return nullptr;
}

// A panel's body: its first child that is not the dimming colour layer, or null.
engine::Node* panelBody(const engine::Node* panel);
// The world point at (fx, fy) of the body's size.
engine::Vec2 inBody(const engine::Node* panel, float fx, float fy);

// The clickable buttons under root, in tree order: shown, enabled, and not a state of a
// toggle (the toggle itself stands for its states).
std::vector<engine::MenuButton*> buttonsOf(engine::Node* root);
// The button of buttonsOf(root) whose centre is nearest to a world point.
engine::MenuButton* buttonNearest(engine::Node* root, engine::Vec2 point);

}  // namespace scenario
