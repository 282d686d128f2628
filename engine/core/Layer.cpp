/*
 * Makes autoreleased layers, whose init() reads the stage's visible size once.
 */
#include "engine/core/Layer.h"

#include "engine/core/Stage.h"

namespace engine {

Layer* Layer::create() {
  return createAutoreleased<Layer>();
}

bool Layer::init() {
  setContentSize(Stage::instance().visibleSize());
  return true;
}

}  // namespace engine
