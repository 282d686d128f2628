/*
 * Loads pictures through SDL2_image into plain RGBA pixels that own their memory, so no SDL
 * surface outlives the load. Each failure is returned as nothing, with the path and SDL's reason
 * in error.
 */
#include "tests/resources/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace resource_checks {

// Does no clipping: r must lie inside the picture, because at() indexes the pixels without a
// bounds check.
RgbaImage RgbaImage::crop(const PixelRect& r) const {
  RgbaImage out;
  out.width = r.w;
  out.height = r.h;
  out.pixels.reserve(static_cast<std::size_t>(r.w) * r.h);
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      out.pixels.push_back(at(x, y));
    }
  }
  return out;
}

std::optional<RgbaImage> loadRgbaImage(const std::string& path, std::string& error) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()),
                                                                  SDL_FreeSurface);
  if (!loaded) {
    error = path + ": " + IMG_GetError();
    return std::nullopt;
  }
  // RGBA32 means the bytes r, g, b, a in memory order on any host, which the copy below depends
  // on.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) {
    error = path + ": " + SDL_GetError();
    return std::nullopt;
  }
  RgbaImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h);
  const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are pitch bytes apart, which may be more than 4 * w because SDL can pad them.
    const std::uint8_t* row = bytes + static_cast<std::size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      image.pixels[static_cast<std::size_t>(y) * rgba->w + x] =
          Rgba{row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
    }
  }
  return image;
}

std::string resourcePath(const std::string& relative) {
  return std::string(ZELMO_TEST_RESOURCES_DIR) + "/" + relative;
}

}  // namespace resource_checks
