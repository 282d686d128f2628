/*
 * Derives the visible size and both point conversions from one uniform scale.
 */
#include "engine/core/DesignResolution.h"

namespace engine {

float DesignResolution::scale() const {
  if (policy == ResolutionPolicy::FixedHeight) {
    return designSize.height > 0 ? frameSize.height / designSize.height : 1.0f;
  }
  return designSize.width > 0 ? frameSize.width / designSize.width : 1.0f;
}

Size DesignResolution::visibleSize() const {
  const float k = scale();
  // An empty frame gives scale 0, which must not be divided by.
  if (k <= 0)
    return designSize;
  return {frameSize.width / k, frameSize.height / k};
}

Vec2 DesignResolution::frameToDesign(Vec2 pixel) const {
  const float k = scale();
  if (k <= 0)
    return {};
  // Flips y within the visible height: at scale 2 with a visible height of 1334, pixel (100, 200)
  // becomes (50, 1234).
  return {pixel.x / k, visibleSize().height - pixel.y / k};
}

Vec2 DesignResolution::designToFrame(Vec2 point) const {
  const float k = scale();
  return {point.x * k, (visibleSize().height - point.y) * k};
}

}  // namespace engine
