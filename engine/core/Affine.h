#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine identity() { return {}; }
  static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Clockwise on screen, which is negative in the y-up maths sense.
  static Affine clockwiseRotation(float degrees);

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest upright rectangle holding the image of `r` (the image itself when there is
  // no rotation).
  Rect applyToRect(const Rect& r) const;
  // (*this) after (inner): apply inner first.
  Affine operator*(const Affine& inner) const;
  Affine inverted() const;
};

}  // namespace engine
