/*
 * Saves a surface as a PNG through SDL_image; an empty path is turned down first, and either
 * failure is logged before false is returned.
 */
#include "engine/backends/sdl/PngWriter.h"

#include "engine/platform/Log.h"

#include <SDL_image.h>

namespace engine::sdl {

bool writePng(SDL_Surface& surface, const std::string& path) {
  if (path.empty()) {
    Log::error("sdl", "no file name given for the PNG");
    return false;
  }
  if (IMG_SavePNG(&surface, path.c_str()) != 0) {
    Log::error("sdl", "cannot write PNG %s: %s", path.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine::sdl
