/*
 * Builds, combines and inverts 2D maps, with rectangles handled through their corners.
 */
#include "engine/core/Affine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// At 90 degrees this gives a = 0, b = -1, c = 1, d = 0, so the point (0, 1) goes to (1, 0): up
// turns to the right.
Affine Affine::clockwiseRotation(float degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  const auto cosine = static_cast<float>(std::cos(radians));
  const auto sine = static_cast<float>(std::sin(radians));
  return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Affine::applyToRect(const Rect& r) const {
  // Under rotation a different corner can become the extreme one, so the bounds are taken over the
  // four mapped corners.
  const Vec2 corners[] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                          apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& corner : corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  return {{minX, minY}, {maxX - minX, maxY - minY}};
}

Affine Affine::operator*(const Affine& inner) const {
  return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
          a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Affine Affine::inverted() const {
  const float det = a * d - b * c;
  if (det == 0) {
    // A map that flattens the plane, such as a scale of 0, has no inverse; the result sends every
    // point to the origin and avoids dividing by zero.
    return {0, 0, 0, 0, 0, 0};
  }
  const float inv = 1.0f / det;
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
