/*
 * Makes the build's locator the bundled one; link one makeFontLocator() only.
 */
#include "engine/backends/sdl/BundledFontLocator.h"
#include "engine/backends/sdl/FontLocator.h"

namespace engine::sdl {

std::unique_ptr<FontLocator> makeFontLocator() {
  return std::make_unique<BundledFontLocator>();
}

}  // namespace engine::sdl
