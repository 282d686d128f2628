/*
 * Plain value types for points, sizes and rectangles, copied freely and compared field by field
 * with exact float equality. A rectangle stores its origin and size; the far edges are computed
 * when asked for.
 */
#pragma once

namespace engine {

// Design points, y up, origin bottom-left, unless a declaration says otherwise.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Size {
  float width = 0;
  float height = 0;

  friend Size operator*(Size s, float k) { return {s.width * k, s.height * k}; }
  friend bool operator==(Size, Size) = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  float minX() const { return origin.x; }
  float minY() const { return origin.y; }
  float maxX() const { return origin.x + size.width; }
  float maxY() const { return origin.y + size.height; }
  // All four edges count as inside, so touching rectangles share their border: x = 10 lies in both
  // 0..10 and 10..20. A negative width or height contains nothing.
  bool contains(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  friend bool operator==(Rect, Rect) = default;
};

}  // namespace engine
