/*
 * Makes autoreleased delays; the counting of time is left to TimedAction.
 */
#include "engine/actions/Delay.h"

namespace engine {

Delay* Delay::create(float seconds) {
  return createAutoreleased(new Delay(seconds));
}

}  // namespace engine
