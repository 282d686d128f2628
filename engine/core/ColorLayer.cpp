/*
 * Stores its fill colour as the node's colour and opacity, then draws one solid rectangle from
 * them.
 */
#include "engine/core/ColorLayer.h"

#include "engine/core/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Rgba color) {
  return createAutoreleased<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Rgba color, Size size) {
  return createAutoreleased<ColorLayer>(color, size);
}

bool ColorLayer::init(Rgba color) {
  if (!Layer::init())
    return false;
  setColor(color.rgb());
  setOpacity(color.a);
  return true;
}

bool ColorLayer::init(Rgba color, Size size) {
  if (!init(color))
    return false;
  // Set after init(color), so the given size replaces the one the layer started with.
  setContentSize(size);
  return true;
}

void ColorLayer::draw(Renderer& renderer, const DrawContext& context) {
  // Colour and opacity come from the draw context, not from the layer's own values. The rectangle
  // starts at the local origin and context.world places it.
  renderer.drawSolidRect(
      {Rect{{0, 0}, contentSize()}, context.world,
       Rgba{context.color.r, context.color.g, context.color.b, context.opacity}});
}

}  // namespace engine
