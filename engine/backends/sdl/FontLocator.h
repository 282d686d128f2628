#pragma once

#include "engine/backends/sdl/FontFace.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine::sdl {

// Finds the face that draws a text when the game names no font file of its own.
class FontLocator {
 public:
  virtual ~FontLocator() = default;
  // textLanguage as in TextStyle. Empty when no font is known at all.
  virtual std::optional<FontFace> faceFor(std::string_view utf8,
                                          std::string_view textLanguage = {}) = 0;
};

// The build's own locator: fontconfig's fonts on the desktop, the game's bundled list in the
// browser (FontLocatorChoice*.cpp).
std::unique_ptr<FontLocator> makeFontLocator();

}  // namespace engine::sdl
