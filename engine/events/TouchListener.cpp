#include "engine/events/TouchListener.h"

namespace engine {

TouchListener* TouchListener::create() {
  return static_cast<TouchListener*>((new TouchListener())->autorelease());
}

}  // namespace engine
