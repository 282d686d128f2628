#pragma once

#include <functional>

#include "engine/core/Node.h"

namespace engine {

// A button that lives in a ButtonMenu. The menu presses it when a touch begins on it,
// releases it when the touch leaves or ends, and activates it when the touch ends on it.
// A disabled button is never pressed or activated. Anchor (0.5, 0.5).
//
// Callback order on a click: unpress() first (the button looks normal again), then
// activate(), which runs the click callback last. The button is kept alive during the call,
// so the callback may remove it.
class MenuButton : public Node {
 public:
  using Callback = std::function<void(MenuButton* sender)>;

  bool init() override;

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isPressed() const { return pressed_; }

  virtual void press();
  virtual void unpress();
  // Runs the click callback; does nothing while disabled.
  virtual void activate();

 protected:
  // Shows the look of the current state (enabled, pressed).
  virtual void refreshLook() {}
  void runCallback();

 private:
  Callback callback_;
  bool enabled_ = true;
  bool pressed_ = false;
};

}  // namespace engine
