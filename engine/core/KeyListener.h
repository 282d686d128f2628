#pragma once

#include <functional>

#include "engine/core/EventListener.h"
#include "engine/core/KeyEvent.h"

namespace engine {

// Hears key releases; every registered listener in the running scene hears each one,
// front-most node first.
class KeyListener : public EventListener {
 public:
  static KeyListener* create();

  std::function<void(int keyCode, const KeyEvent&)> onReleased;
};

}  // namespace engine
