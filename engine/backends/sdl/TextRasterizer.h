#pragma once

#include "engine/backends/sdl/FontCache.h"
#include "engine/backends/sdl/FontFace.h"
#include "engine/backends/sdl/FontLocator.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/TtfSession.h"
#include "engine/core/TextStyle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// Lines of a text as laid out at scale 1, and the box they fill.
struct TextLayout {
  std::vector<std::string> lines;  // in reading order; each is placed run by run (BidiRuns.h)
  std::vector<bool> paragraphRightToLeft;  // per line: its paragraph begins right to left
  FontFace face;
  bool rightToLeft = false;  // the text has right-to-left letters
  int width = 0;
  int height = 0;
};

// Lays out and draws label text with SDL_ttf. Lines are chosen once, at scale 1, so a label
// drawn at any scale keeps the lines and box its measured size promised.
class TextRasterizer {
 public:
  TextRasterizer();

  TextLayout layout(const TextStyle& style);

  // The text drawn at scale pixels per point into a surface of (about) the layout's box times
  // scale, straight alpha ARGB8888; null for an empty box or when no font can be opened.
  SurfaceHandle render(const TextStyle& style, float scale);

  // The face a text would be drawn with; textLanguage as in TextStyle.
  std::optional<FontFace> faceFor(std::string_view text, const std::string& fontPath,
                                  std::string_view textLanguage = {});

  // The characters of the text that the face it is laid out with has no glyph for (spaces and
  // control characters aside), in text order; every character when no face opens.
  std::vector<char32_t> missingGlyphs(const TextStyle& style);

  // Closes its fonts; the next text opens those it needs.
  void closeFonts() { fonts_.clear(); }
  std::size_t openFontCount() const { return fonts_.size(); }

 private:
  struct Fonts {
    TTF_Font* inner = nullptr;
    TTF_Font* outline = nullptr;  // the same face grown by the outline; null without one
    int outlinePixels = 0;
  };
  // The face set up for shaping each way; right to left only for texts that need it.
  struct FontPair {
    Fonts leftToRight;
    Fonts rightToLeft;
    const Fonts& along(bool rtl) const {
      return rtl && rightToLeft.inner != nullptr ? rightToLeft : leftToRight;
    }
  };
  Fonts openFonts(const FontFace& face, float pixelSize, int outlineSize, bool rightToLeft);
  FontPair openFontPair(const FontFace& face, float pixelSize, int outlineSize,
                        bool hasRightToLeft);
  // The runs of the line side by side, each shaped its own way.
  static int lineWidthOf(const FontPair& fonts, std::string_view line);
  SurfaceHandle renderRun(TTF_Font* font, const std::string& text, SDL_Color color);

  TtfSession ttf_;
  std::unique_ptr<FontLocator> locator_ = makeFontLocator();
  FontCache fonts_;
  std::map<std::string, bool> reportedMissingFiles_;
};

int scaledPixels(float points, float scale);

// Where a line of lineWidth pixels starts in a box of boxWidth, from the box's left edge.
int lineOffset(HorizontalAlignment align, bool paragraphRightToLeft, int boxWidth, int lineWidth);

}  // namespace engine::sdl
