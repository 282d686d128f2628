#pragma once

#include "engine/backends/sdl/TextRasterizer.h"
#include "engine/core/TextEngine.h"

namespace engine::sdl {

// Label text measured and drawn with SDL_ttf; the system font comes from the build's font
// locator (FontLocator.h) by the language of the text. Works without a window.
class SdlTextEngine : public TextEngine {
 public:
  Size measure(const TextStyle& style) override;
  TextBitmap rasterize(const TextStyle& style, float scale) override;
  void dropUnused() override { rasterizer_.closeFonts(); }

  // Characters of the label's text that its font cannot draw (TextRasterizer::missingGlyphs).
  std::vector<char32_t> missingGlyphs(const TextStyle& style) {
    return rasterizer_.missingGlyphs(style);
  }

  TextRasterizer& rasterizer() { return rasterizer_; }

 private:
  TextRasterizer rasterizer_;
};

}  // namespace engine::sdl
