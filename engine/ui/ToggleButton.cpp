/*
 * Cycles through child buttons, showing the selected one and taking its size. Presses and releases
 * are passed to that child alone, while enabling goes to all of them. showSelected() must follow
 * each change of selected_ to update visibility, size and position.
 */
#include "engine/ui/ToggleButton.h"

#include "engine/platform/Log.h"

namespace engine {

ToggleButton* ToggleButton::create(const std::vector<MenuButton*>& states) {
  return createAutoreleased<ToggleButton>(states);
}

bool ToggleButton::init(const std::vector<MenuButton*>& states) {
  if (!MenuButton::init())
    return false;
  for (MenuButton* state : states)
    addState(state);
  if (states_.empty()) {
    Log::warn("ui", "a toggle button needs at least one state");
    return false;
  }
  return true;
}

void ToggleButton::addState(MenuButton* state) {
  if (!state || state->parent()) {
    Log::warn("ui", "a toggle state must be a button without a parent; ignored");
    return;
  }
  states_.pushBack(state);
  // A state added later takes on the toggle's current enabled flag.
  state->setEnabled(isEnabled());
  addChild(state);
  showSelected();
}

void ToggleButton::setSelectedIndex(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= states_.size()) {
    Log::warn("ui", "toggle index %d is out of range (%zu states); ignored", index, states_.size());
    return;
  }
  // unpress() reaches only the selected state, so the old one must be released before the index
  // moves or it would stay pressed while hidden.
  if (MenuButton* old = selectedState())
    old->unpress();
  selected_ = index;
  showSelected();
}

void ToggleButton::showSelected() {
  MenuButton* shown = selectedState();
  if (!shown)
    return;
  for (MenuButton* state : states_)
    state->setVisible(state == shown);
  const Size size = shown->contentSize();
  setContentSize(size);
  const Vec2 anchor = shown->anchorPoint();
  // Offsets the state by its anchor so that it fills the toggle: a size of 80 by 40 with anchor
  // (0.5, 0.5) goes to (40, 20).
  shown->setPosition(size.width * anchor.x, size.height * anchor.y);
}

void ToggleButton::setEnabled(bool enabled) {
  MenuButton::setEnabled(enabled);
  for (MenuButton* state : states_)
    state->setEnabled(enabled);
}

void ToggleButton::press() {
  if (!isEnabled() || isPressed())
    return;
  MenuButton::press();
  if (MenuButton* shown = selectedState())
    shown->press();
}

void ToggleButton::unpress() {
  if (!isPressed())
    return;
  MenuButton::unpress();
  if (MenuButton* shown = selectedState())
    shown->unpress();
}

void ToggleButton::activate() {
  if (!isEnabled() || states_.empty())
    return;
  // With three states, index 2 becomes 3 % 3 = 0.
  selected_ = (selected_ + 1) % static_cast<int>(states_.size());
  showSelected();
  runCallback();
}

}  // namespace engine
