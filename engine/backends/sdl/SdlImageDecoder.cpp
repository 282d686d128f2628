#include "engine/backends/sdl/SdlImageDecoder.h"

#include "engine/backends/sdl/SdlHandles.h"
#include "engine/platform/Log.h"

#include <SDL_image.h>

namespace engine::sdl {

std::optional<Size> SdlImageDecoder::pixelSize(const std::string& fullPath) {
  SurfaceHandle image(IMG_Load(fullPath.c_str()));
  if (!image) {
    Log::warn("sdl", "cannot read image %s: %s", fullPath.c_str(), IMG_GetError());
    return std::nullopt;
  }
  return Size{static_cast<float>(image->w), static_cast<float>(image->h)};
}

}  // namespace engine::sdl
