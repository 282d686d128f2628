#pragma once

#include "engine/core/Node.h"

namespace engine {

// A full-window container; its content size is the visible size at setup.
class Layer : public Node {
 public:
  Layer() = default;
  static Layer* create();
  bool init() override;
};

}  // namespace engine
