/*
 * Makes the build's locator the system one; link one makeFontLocator() only.
 */
#include "engine/backends/sdl/FontLocator.h"
#include "engine/backends/sdl/SystemFontLocator.h"

namespace engine::sdl {

std::unique_ptr<FontLocator> makeFontLocator() {
  return std::make_unique<SystemFontLocator>();
}

}  // namespace engine::sdl
