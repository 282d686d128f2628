#pragma once

#include "engine/core/Layer.h"

namespace engine {

// A layer filled with one RGBA colour over its content size (the visible size unless set).
// Its alpha is the node opacity.
class ColorLayer : public Layer {
 public:
  ColorLayer() = default;
  static ColorLayer* create(Rgba color);
  static ColorLayer* create(Rgba color, Size size);
  using Layer::init;
  bool init(Rgba color);
  bool init(Rgba color, Size size);

  Rgba rgba() const { return {color().r, color().g, color().b, opacity()}; }
  void draw(Renderer& renderer, const DrawContext& context) override;
};

}  // namespace engine
