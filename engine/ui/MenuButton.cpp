/*
 * Keeps the enabled and pressed flags, redrawing through refreshLook() when one changes, and runs
 * the click callback.
 */
#include "engine/ui/MenuButton.h"

namespace engine {

bool MenuButton::init() {
  if (!Node::init())
    return false;
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

void MenuButton::setEnabled(bool enabled) {
  if (enabled_ == enabled)
    return;
  // Releases before enabled_ changes, so overrides of unpress() run while the button still counts
  // as enabled and no disabled button stays pressed.
  if (!enabled)
    unpress();
  enabled_ = enabled;
  refreshLook();
}

void MenuButton::press() {
  if (!enabled_ || pressed_)
    return;
  pressed_ = true;
  refreshLook();
}

void MenuButton::unpress() {
  if (!pressed_)
    return;
  pressed_ = false;
  refreshLook();
}

void MenuButton::activate() {
  if (enabled_)
    runCallback();
}

void MenuButton::runCallback() {
  if (!callback_)
    return;
  Handle<MenuButton> keep(this);
  // A copy, so the callback may replace itself.
  const Callback callback = callback_;
  callback(this);
}

}  // namespace engine
