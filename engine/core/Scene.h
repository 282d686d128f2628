#pragma once

#include "engine/core/Node.h"

namespace engine {

// Root of a tree that the stage can run. Its content size is the visible size at setup.
class Scene : public Node {
 public:
  Scene() = default;
  static Scene* create();
  bool init() override;
};

}  // namespace engine
