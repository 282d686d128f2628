/*
 * Creates key listeners already autoreleased; a caller keeping one must retain it.
 */
#include "engine/events/KeyListener.h"

namespace engine {

KeyListener* KeyListener::create() {
  return static_cast<KeyListener*>((new KeyListener())->autorelease());
}

}  // namespace engine
