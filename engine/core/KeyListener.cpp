/*
 * Makes autoreleased key listeners; a caller that keeps one must retain it.
 */
#include "engine/core/KeyListener.h"

namespace engine {

KeyListener* KeyListener::create() {
  return createAutoreleased(new KeyListener());
}

}  // namespace engine
