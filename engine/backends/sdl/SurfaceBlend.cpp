/*
 * Blends one 32-bit surface onto another: blendOver clips the source rectangle to the destination,
 * then over mixes each remaining pixel pair.
 */
#include "engine/backends/sdl/SurfaceBlend.h"

#include <algorithm>
#include <cstdint>

namespace engine::sdl {

namespace {

std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
  const std::uint32_t topAlpha = top >> 24;
  if (topAlpha == 255)
    return top;
  const std::uint32_t bottomAlpha = bottom >> 24;
  // Clear pixels keep the colour of what lies next to them, so filtering shows no dark fringe.
  if (topAlpha == 0)
    return bottomAlpha == 0 ? (top & 0xFFFFFFu) : bottom;
  // The share of the bottom pixel that still shows: topAlpha 128 over bottomAlpha 255 keeps 127,
  // so alpha is 255. topAlpha is at least 1 here, so the division by alpha below never meets zero.
  const std::uint32_t keep = bottomAlpha * (255 - topAlpha) / 255;
  const std::uint32_t alpha = topAlpha + keep;
  std::uint32_t out = alpha << 24;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t t = (top >> shift) & 0xFF;
    const std::uint32_t b = (bottom >> shift) & 0xFF;
    out |= ((t * topAlpha + b * keep + alpha / 2) / alpha) << shift;
  }
  return out;
}

}  // namespace

void blendOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y) {
  // With x = -3 the loop starts at column 0 and reads from[3]. A source wholly outside leaves an
  // empty range and draws nothing.
  const int left = std::max(0, x);
  const int top = std::max(0, y);
  const int right = std::min(dst.w, x + src.w);
  const int bottom = std::min(dst.h, y + src.h);
  for (int row = top; row < bottom; ++row) {
    auto* to =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst.pixels) + row * dst.pitch);
    const auto* from = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(src.pixels) + (row - y) * src.pitch);
    for (int col = left; col < right; ++col)
      to[col] = over(from[col - x], to[col]);
  }
}

}  // namespace engine::sdl
