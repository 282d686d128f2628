/*
 * Creates scenes and sizes each one to the stage's visible size, read once in init().
 */
#include "engine/core/Scene.h"

#include "engine/core/Stage.h"

namespace engine {

Scene* Scene::create() {
  return createAutoreleased<Scene>();
}

bool Scene::init() {
  setContentSize(Stage::instance().visibleSize());
  return true;
}

}  // namespace engine
