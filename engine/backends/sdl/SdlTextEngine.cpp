/*
 * Answers size and bitmap requests for a label through one TextRasterizer, and repacks the surface
 * it draws into an RGBA byte buffer.
 */
#include "engine/backends/sdl/SdlTextEngine.h"

#include <cstring>

namespace engine::sdl {

Size SdlTextEngine::measure(const TextStyle& style) {
  const TextLayout laid = rasterizer_.layout(style);
  return {static_cast<float>(laid.width), static_cast<float>(laid.height)};
}

TextBitmap SdlTextEngine::rasterize(const TextStyle& style, float scale) {
  TextBitmap bitmap;
  SurfaceHandle drawn = rasterizer_.render(style, scale);
  if (!drawn)
    return bitmap;
  SurfaceHandle rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba)
    return bitmap;
  bitmap.width = rgba->w;
  bitmap.height = rgba->h;
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  bitmap.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
  // Copied row by row because a surface's pitch may be larger than width times four, while the
  // bitmap keeps no padding between rows.
  for (int row = 0; row < rgba->h; ++row) {
    std::memcpy(bitmap.rgba.data() + rowBytes * static_cast<std::size_t>(row),
                static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch, rowBytes);
  }
  return bitmap;
}

}  // namespace engine::sdl
