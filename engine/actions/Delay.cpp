#include "engine/actions/Delay.h"

namespace engine {

Delay* Delay::create(float seconds) {
  return static_cast<Delay*>((new Delay(seconds))->autorelease());
}

}  // namespace engine
