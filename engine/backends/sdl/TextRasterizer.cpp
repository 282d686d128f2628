/*
 * Turns styled label text into lines and a box size, and then into a pixel surface. Layout cleans
 * the text, picks a face, breaks each paragraph into lines and measures them at scale 1; rendering
 * takes those lines as they are, opens the face at the scaled size and draws each line run by run,
 * outline below fill. Measuring and drawing both split a line with visualRuns and set the script
 * before using a font, so that widths and drawn runs agree. The fonts come from a shared cache
 * that layout trims, so font pointers must not be held across a call to it.
 */
#include "engine/backends/sdl/TextRasterizer.h"

#include "engine/backends/sdl/SurfaceBlend.h"
#include "engine/platform/Log.h"
#include "engine/text/BidiRuns.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/TextScript.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Drops carriage returns, so that "\r\n" ends a line like "\n", and turns a tab into four spaces.
// Working byte by byte is fine for UTF-8, where bytes of multibyte characters never equal an ASCII
// character.
std::string normalised(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\r')
      continue;
    if (c == '\t') {
      out += "    ";
      continue;
    }
    out += c;
  }
  return out;
}

// Text that cannot be measured counts as zero wide, so the rest of its line is still laid out.
int runWidthOf(TTF_Font* font, const std::string& text) {
  if (text.empty())
    return 0;
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0)
    return 0;
  return width;
}

SDL_Color sdlColor(Rgba c) {
  return {c.r, c.g, c.b, c.a};
}

// A right-to-left run is shaped with the script of its letters; the shared fonts are set
// before each use.
void setRunScript(TTF_Font* font, const BidiRun& run) {
  if (font == nullptr || !run.rightToLeft)
    return;
  bool hebrew = false;
  // The first Arabic or Hebrew letter decides; a run with neither, such as one of punctuation, is
  // shaped as Arabic.
  for (const Utf8Char& ch : decodeUtf8(run.text)) {
    if (isArabicChar(ch.code))
      break;
    if (isHebrewChar(ch.code)) {
      hebrew = true;
      break;
    }
  }
  TTF_SetFontScriptName(font, hebrew ? "Hebr" : "Arab");
}

}  // namespace

// The distance between two lines' tops: the font's own, or the style's spacing times the size.
int lineSkipOf(TTF_Font* font, float spacing, float fontSize) {
  if (spacing <= 0)
    return TTF_FontLineSkip(font);
  // With spacing 1.2 and size 20 the tops are 24 pixels apart. At least 1 keeps tiny sizes from
  // putting the lines on top of each other.
  return std::max(1, static_cast<int>(std::lround(spacing * fontSize)));
}

// Start follows the paragraph's direction while Left and Right ignore it. A 40 pixel line in a box
// of 100 starts at 30 when centred and at 60 when set to the right. A line wider than the box
// gives a negative offset for these two, which render avoids by widening its box.
int lineOffset(HorizontalAlignment align, bool paragraphRightToLeft, int boxWidth, int lineWidth) {
  switch (align) {
    case HorizontalAlignment::Center:
      return (boxWidth - lineWidth) / 2;
    case HorizontalAlignment::Right:
      return boxWidth - lineWidth;
    case HorizontalAlignment::Start:
      return paragraphRightToLeft ? boxWidth - lineWidth : 0;
    case HorizontalAlignment::Left:
      break;
  }
  return 0;
}

// Rounds to the nearest pixel but never below 1: an outline of 1 point at scale 0.25 still gets
// one pixel. Callers must handle "no outline" themselves, since 0 also becomes 1.
int scaledPixels(float points, float scale) {
  return std::max(1, static_cast<int>(std::lround(points * scale)));
}

TextRasterizer::TextRasterizer() = default;

std::optional<FontFace> TextRasterizer::faceFor(std::string_view text, const std::string& fontPath,
                                                std::string_view textLanguage) {
  if (!fontPath.empty()) {
    // The probe shows just that the file can be opened, not that it is a font; layout deals with a
    // file that is none.
    if (SDL_RWops* probe = SDL_RWFromFile(fontPath.c_str(), "rb")) {
      SDL_RWclose(probe);
      return FontFace{fontPath, 0};
    }
    // The map remembers each path, so a label laid out again and again warns once.
    if (!reportedMissingFiles_[fontPath]) {
      reportedMissingFiles_[fontPath] = true;
      Log::warn("sdl", "font file %s not found, using the system font", fontPath.c_str());
    }
  }
  return locator_->faceFor(text, textLanguage);
}

std::vector<char32_t> TextRasterizer::missingGlyphs(const TextStyle& style) {
  const TextLayout laid = layout(style);
  // The face comes from layout, so a fallback from an unusable font file is taken into account.
  // Any size would do here, as the glyphs a face has do not depend on it.
  TTF_Font* font = laid.face.path.empty() ? nullptr : fonts_.font(laid.face, 24, 0, false);
  std::vector<char32_t> missing;
  for (const Utf8Char& ch : decodeUtf8(style.text)) {
    if (ch.code <= U' ' || ch.code == 0x7f)
      continue;
    if (font == nullptr || !TTF_GlyphIsProvided32(font, ch.code))
      missing.push_back(ch.code);
  }
  return missing;
}

// The outline font is opened after the inner one succeeds. If it fails, outlinePixels stays 0, so
// no border is reserved for an outline that will not be drawn.
TextRasterizer::Fonts TextRasterizer::openFonts(const FontFace& face, float pixelSize,
                                                int outlineSize, bool rightToLeft) {
  Fonts fonts;
  const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
  fonts.inner = fonts_.font(face, size, 0, rightToLeft);
  if (fonts.inner != nullptr && outlineSize > 0) {
    fonts.outline = fonts_.font(face, size, outlineSize, rightToLeft);
    fonts.outlinePixels = fonts.outline != nullptr ? outlineSize : 0;
  }
  return fonts;
}

TextRasterizer::FontPair TextRasterizer::openFontPair(const FontFace& face, float pixelSize,
                                                      int outlineSize, bool hasRightToLeft) {
  FontPair pair;
  pair.leftToRight = openFonts(face, pixelSize, outlineSize, false);
  // Left empty otherwise, which makes FontPair::along fall back to the left-to-right fonts.
  if (hasRightToLeft)
    pair.rightToLeft = openFonts(face, pixelSize, outlineSize, true);
  return pair;
}

int TextRasterizer::lineWidthOf(const FontPair& fonts, std::string_view line) {
  int width = 0;
  for (const BidiRun& run : visualRuns(line)) {
    TTF_Font* font = fonts.along(run.rightToLeft).inner;
    // The script must be set before measuring, because shaping changes the width of a run.
    setRunScript(font, run);
    width += runWidthOf(font, run.text);
  }
  return width;
}

TextLayout TextRasterizer::layout(const TextStyle& style) {
  TextLayout result;
  if (!ttf_.ok())
    return result;
  // Trimming comes before the fonts are opened, as it could close fonts whose pointers are in use
  // below.
  fonts_.trim();
  const std::string text = normalised(style.text);
  const std::optional<FontFace> face = faceFor(text, style.fontFile, style.language);
  if (!face)
    return result;
  result.face = *face;
  result.rightToLeft = detectTextScript(text).rightToLeft;
  const int outline = style.outlineSize > 0 ? style.outlineSize : 0;
  const FontPair fonts = openFontPair(*face, style.fontSize, outline, result.rightToLeft);
  if (fonts.leftToRight.inner == nullptr && !style.fontFile.empty()) {
    // The file exists but is no font: fall back to the system font.
    TextStyle systemStyle = style;
    systemStyle.fontFile.clear();
    // This recurses at most once, since the cleared fontFile keeps the second call out of this
    // branch.
    return layout(systemStyle);
  }
  if (fonts.leftToRight.inner == nullptr || text.empty())
    return result;

  TTF_Font* inner = fonts.leftToRight.inner;
  const int border = 2 * fonts.leftToRight.outlinePixels;
  // The outline takes its room from the line width: 200 with a 2 pixel outline leaves 196 for the
  // text. The minimum of 1 keeps a very narrow label apart from 0, which stands for no width
  // given.
  const int wrapWidth =
      style.lineWidth > 0 ? std::max(1, static_cast<int>(style.lineWidth) - border) : 0;
  const MeasureLine measure = [&fonts](std::string_view line) { return lineWidthOf(fonts, line); };
  // Paragraph by paragraph, so that every line knows the direction of the paragraph it is from.
  for (std::size_t start = 0; start <= text.size();) {
    // min turns "no further line feed" into the end of the text. As the loop also runs at start ==
    // size, "a\n" yields the paragraph "a" and then an empty one.
    const std::size_t feed = std::min(text.find('\n', start), text.size());
    const std::string_view paragraph = std::string_view(text).substr(start, feed - start);
    const std::vector<std::string> lines = breakLines(paragraph, wrapWidth, measure);
    result.lines.insert(result.lines.end(), lines.begin(), lines.end());
    // One flag is added for each line, so both vectors keep the same length and render can index
    // them together.
    result.paragraphRightToLeft.insert(result.paragraphRightToLeft.end(), lines.size(),
                                       startsRightToLeft(paragraph));
    start = feed + 1;
  }
  int widest = 0;
  for (const std::string& line : result.lines)
    widest = std::max(widest, lineWidthOf(fonts, line));
  const int lines = static_cast<int>(result.lines.size());
  result.width =
      style.lineWidth > 0 ? static_cast<int>(std::ceil(style.lineWidth)) : widest + border;
  // The last line counts with its full font height instead of the skip: 3 lines with skip 24,
  // height 28 and border 4 give 48 + 28 + 4 = 80.
  result.height = (lines - 1) * lineSkipOf(inner, style.lineSpacing, style.fontSize) +
                  TTF_FontHeight(inner) + border;
  return result;
}

SurfaceHandle TextRasterizer::renderRun(TTF_Font* font, const std::string& text, SDL_Color color) {
  if (text.empty())
    return nullptr;
  SurfaceHandle rendered(TTF_RenderUTF8_Blended(font, text.c_str(), color));
  if (!rendered)
    return nullptr;
  // blendOver requires ARGB8888 on both sides. A failed conversion also gives null, which render
  // skips.
  return SurfaceHandle(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfaceHandle TextRasterizer::render(const TextStyle& style, float scale) {
  const TextLayout laid = layout(style);  // trims the font cache before any font is held
  if (laid.width <= 0 || laid.height <= 0 || laid.lines.empty())
    return nullptr;
  // The test for 0 is needed because scaledPixels would turn it into 1.
  const int outline =
      style.outlineSize > 0 ? scaledPixels(static_cast<float>(style.outlineSize), scale) : 0;
  const FontPair fonts = openFontPair(laid.face, style.fontSize * scale, outline, laid.rightToLeft);
  TTF_Font* inner = fonts.leftToRight.inner;
  if (inner == nullptr)
    return nullptr;

  const int border = fonts.leftToRight.outlinePixels;
  const int lineSkip = lineSkipOf(inner, style.lineSpacing, style.fontSize * scale);
  std::vector<int> widths;
  int widest = 0;
  for (const std::string& line : laid.lines) {
    // Lines are measured again at the drawn size, because rounding and hinting keep glyph widths
    // from growing exactly with the scale.
    widths.push_back(lineWidthOf(fonts, line));
    widest = std::max(widest, widths.back());
  }
  // The larger of the promised and the measured size wins, so text that came out slightly wider
  // than its scaled layout is not cut off.
  const int boxWidth = std::max(static_cast<int>(std::ceil(static_cast<float>(laid.width) * scale)),
                                widest + 2 * border);
  const int lineCount = static_cast<int>(laid.lines.size());
  const int boxHeight =
      std::max(static_cast<int>(std::ceil(static_cast<float>(laid.height) * scale)),
               (lineCount - 1) * lineSkip + TTF_FontHeight(inner) + 2 * border);
  SurfaceHandle box(
      SDL_CreateRGBSurfaceWithFormat(0, boxWidth, boxHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!box)
    return nullptr;
  SDL_FillRect(box.get(), nullptr, 0);

  for (int i = 0; i < lineCount; ++i) {
    const std::string& line = laid.lines[static_cast<std::size_t>(i)];
    int x = lineOffset(style.alignment, laid.paragraphRightToLeft[static_cast<std::size_t>(i)],
                       boxWidth - 2 * border, widths[static_cast<std::size_t>(i)]);
    const int y = i * lineSkip;
    for (const BidiRun& run : visualRuns(line)) {
      const Fonts& runFonts = fonts.along(run.rightToLeft);
      setRunScript(runFonts.inner, run);
      setRunScript(runFonts.outline, run);
      if (runFonts.outline != nullptr) {
        if (SurfaceHandle around =
                renderRun(runFonts.outline, run.text, sdlColor(style.outlineColor))) {
          // The grown glyphs reach the border's width further out on every side, so they start at
          // x, y and the fill is moved in by the border, on top of them.
          blendOver(*box, *around, x, y);
        }
      }
      if (SurfaceHandle glyphs = renderRun(runFonts.inner, run.text, sdlColor(style.textColor))) {
        blendOver(*box, *glyphs, x + border, y + border);
      }
      // The pen moves by the inner width, as in lineWidthOf; the outlined surface is wider and
      // would push the runs apart.
      x += runWidthOf(runFonts.inner, run.text);
    }
  }
  return box;
}

}  // namespace engine::sdl
