/*
 * Creates touch listeners through createAutoreleased; a caller keeping one must retain it.
 */
#include "engine/core/TouchListener.h"

namespace engine {

TouchListener* TouchListener::create() {
  return createAutoreleased(new TouchListener());
}

}  // namespace engine
