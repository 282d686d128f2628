/*
 * Checks a text rasterizer against the fonts installed on the machine: which face it picks, how it
 * breaks and measures lines, where it places them and what it draws. Tests build a style, ask
 * layout for the box, the lines and the face, and compare these with SDL_ttf's own numbers for
 * that face or with the pixels that render produces. Layout works in unscaled units, and the scale
 * comes in only with render. Most tests share one rasterizer, so opened fonts carry over between
 * them; those that close or count fonts, or open many of them, build their own.
 */
#include "engine/backends/sdl/TextRasterizer.h"

#include "LanguageSamples.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace engine::sdl {
namespace {

using ::engine::sdl::testing::kLanguageSamples;
using ::engine::sdl::testing::LanguageSample;

// Built on the first call and kept until the process ends. A test that closes or counts fonts
// needs its own instance, or its result would depend on the tests that ran before it.
TextRasterizer& rasterizer() {
  static TextRasterizer shared;
  return shared;
}

// Sets only the text and the unscaled size. The other fields keep their defaults, so a test shows
// just the settings it is about.
TextStyle styleOf(std::string text, float size = 32) {
  TextStyle style;
  style.text = std::move(text);
  style.fontSize = size;
  return style;
}

// Opens the face through SDL_ttf directly, so a line is measured independently of the layout under
// test. The index matters because one collection file can hold several faces. Returns -1 if the
// font does not open or the text cannot be measured.
int widthOf(const std::string& line, const FontFace& face, int size) {
  FontHandle font(TTF_OpenFontIndex(face.path.c_str(), size, face.index));
  int w = 0;
  int h = 0;
  if (!font || TTF_SizeUTF8(font.get(), line.c_str(), &w, &h) != 0)
    return -1;
  return w;
}

// Puts the separator between lines and not after the last one: {"a", "b"} with " " gives "a b".
// The wrapping tests rebuild the source text this way to show that no character was lost or
// doubled at a break.
std::string joined(const std::vector<std::string>& lines, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i)
    out += (i == 0 ? "" : separator) + lines[i];
  return out;
}

// Japanese without kana was drawn with the Chinese font; the label's language now decides.
TEST(TextRasterizerFonts, KanjiOnlyJapaneseLabelGetsTheFontOfJapaneseText) {
  // This text has kana, which mark it as Japanese without a language hint. The next one has only
  // characters shared with Chinese, so without a hint it gives the Chinese face.
  const std::optional<FontFace> japanese = rasterizer().faceFor("ひらがなと漢字", "");
  const std::optional<FontFace> chinese = rasterizer().faceFor("一時停止", "");
  ASSERT_TRUE(japanese && chinese);
  // The checks below mean something only if the two faces differ. Both may come from the same
  // collection file, which is why the index is printed beside the path.
  EXPECT_NE(*japanese, *chinese) << japanese->path << " " << japanese->index;
  for (const char* text : {"一時停止", "決定", "人間"}) {
    EXPECT_EQ(rasterizer().faceFor(text, "", "ja"), japanese) << text;
    TextStyle style = styleOf(text);
    style.language = "ja";
    // The language reaches layout through the style and not as an argument, so this second route
    // is checked as well.
    EXPECT_EQ(rasterizer().layout(style).face, *japanese) << text;
  }
  EXPECT_EQ(rasterizer().faceFor("一時停止", "", "zh"), chinese);
}

// After a scene change the fonts are closed; the next label opens what it needs and draws
// the same pixels.
TEST(TextRasterizerFonts, ClosedFontsOpenAgainAndDrawTheSame) {
  // A private instance, so that the font count starts with this test and closing the fonts leaves
  // the shared rasterizer alone.
  TextRasterizer own;
  TextStyle style = styleOf("Zelmo 42", 30);
  style.outlineSize = 2;
  const SurfaceHandle before = own.render(style, 1.5f);
  ASSERT_TRUE(before);
  EXPECT_GT(own.openFontCount(), 0u);
  own.closeFonts();
  EXPECT_EQ(own.openFontCount(), 0u);
  const SurfaceHandle after = own.render(style, 1.5f);
  ASSERT_TRUE(after);
  // Width, height and pitch must agree before the bytes are compared, because the comparison reads
  // pitch * h bytes from both surfaces using the sizes of the first.
  ASSERT_EQ(before->w, after->w);
  ASSERT_EQ(before->h, after->h);
  ASSERT_EQ(before->pitch, after->pitch);
  EXPECT_TRUE(
      std::equal(static_cast<const std::uint8_t*>(before->pixels),
                 static_cast<const std::uint8_t*>(before->pixels) + before->pitch * before->h,
                 static_cast<const std::uint8_t*>(after->pixels)));
}

class GlyphCoverage : public ::testing::TestWithParam<LanguageSample> {};

TEST_P(GlyphCoverage, SystemFontPickedForTheTextHasEveryGlyph) {
  const LanguageSample& sample = GetParam();
  const std::optional<FontFace> face = rasterizer().faceFor(sample.text, "");
  ASSERT_TRUE(face.has_value()) << sample.language;
  // The size of 24 is arbitrary: the set of characters a face covers does not depend on the size
  // it is opened at.
  FontHandle font(TTF_OpenFontIndex(face->path.c_str(), 24, face->index));
  ASSERT_TRUE(font) << face->path;
  for (const Utf8Char& ch : decodeUtf8(sample.text)) {
    // A space draws nothing, so a face is not judged by it.
    if (ch.code == U' ')
      continue;
    // A non-fatal check, so one run lists all the characters that the face lacks.
    EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), ch.code))
        << sample.language << ": U+" << std::hex << static_cast<std::uint32_t>(ch.code)
        << " missing in " << face->path;
  }
  const TextLayout laid = rasterizer().layout(styleOf(sample.text));
  EXPECT_GT(laid.width, 0);
  // Arabic is the one sample language expected to run right to left. Adding a sample in another
  // such language means extending this condition.
  EXPECT_EQ(laid.rightToLeft, std::string(sample.language) == "ar");
}

// The language string becomes the end of the test name, so the strings must be unique and hold
// only letters, digits or underscores; GoogleTest refuses others.
INSTANTIATE_TEST_SUITE_P(FifteenLanguages, GlyphCoverage, ::testing::ValuesIn(kLanguageSamples),
                         [](const auto& testInfo) { return std::string(testInfo.param.language); });

TEST(TextWrapping, LongChineseTextWithoutSpacesWrapsToTheLineWidth) {
  const std::string text =
      "抵制不良游戏拒绝盗版游戏注意自我保护谨防受骗上当适度游戏益脑沉迷游戏伤身";
  TextStyle style = styleOf(text, 30);
  style.lineWidth = 200;
  const TextLayout laid = rasterizer().layout(style);
  // The text has 36 characters of about 30 units each, roughly 1080 in all. With six to a line of
  // 200 that makes about six lines, so more than three leaves room for differences between fonts.
  ASSERT_GT(laid.lines.size(), 3u);
  // Joined with nothing in between, because a break between two Chinese characters removes no
  // character.
  EXPECT_EQ(joined(laid.lines, ""), text);
  for (const std::string& line : laid.lines)
    EXPECT_LE(widthOf(line, laid.face, 30), 200) << line;
  // The box of wrapped text takes the line width asked for, not the width of its longest line.
  EXPECT_EQ(laid.width, 200);
  const TextLayout single = rasterizer().layout(styleOf(text, 30));
  EXPECT_EQ(single.lines.size(), 1u);
  EXPECT_GT(laid.height, 3 * single.height);
}

TEST(TextWrapping, LongEnglishTextBreaksAtSpaces) {
  const std::string text =
      "Move one of your pieces to a neighbouring hole or hop over another piece to the far side";
  TextStyle style = styleOf(text, 28);
  style.lineWidth = 300;
  const TextLayout laid = rasterizer().layout(style);
  ASSERT_GT(laid.lines.size(), 2u);
  // One space per break restores the text only if each break swallowed exactly the one space it
  // replaced.
  EXPECT_EQ(joined(laid.lines, " "), text);
  for (const std::string& line : laid.lines) {
    EXPECT_LE(widthOf(line, laid.face, 28), 300) << line;
    // The space at a break belongs to neither line. Left in, it would shift the visible text of an
    // aligned line.
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
  }
}

TEST(TextWrapping, HeightGrowsOneLineSkipPerLine) {
  const TextLayout one = rasterizer().layout(styleOf("one", 30));
  // Newlines break lines even though no line width is set.
  const TextLayout three = rasterizer().layout(styleOf("one\ntwo\nthree", 30));
  FontHandle font(TTF_OpenFontIndex(one.face.path.c_str(), 30, one.face.index));
  ASSERT_TRUE(font);
  EXPECT_EQ(one.height, TTF_FontHeight(font.get()));
  // Only the steps between lines count as skips, so n lines take one font height plus n - 1 skips.
  // With a font height of 36 and a skip of 34, three lines would take 36 + 2 * 34 = 104.
  EXPECT_EQ(three.height, one.height + 2 * TTF_FontLineSkip(font.get()));
}

TEST(TextSize, OutlineWidensTheBoxOnEverySide) {
  TextStyle plain = styleOf("Zelmo", 40);
  TextStyle outlined = plain;
  outlined.outlineSize = 3;
  const TextLayout a = rasterizer().layout(plain);
  const TextLayout b = rasterizer().layout(outlined);
  // An outline of 3 adds 3 units on the left and 3 on the right, 6 in all, and the same for top
  // and bottom.
  EXPECT_EQ(b.width, a.width + 6);
  EXPECT_EQ(b.height, a.height + 6);
}

TEST(TextSize, EmptyTextHasNoSize) {
  const TextLayout laid = rasterizer().layout(styleOf(""));
  EXPECT_EQ(laid.width, 0);
  EXPECT_EQ(laid.height, 0);
  // Nothing to draw gives a null handle and not a surface of size zero, so callers must test the
  // handle before reading it.
  EXPECT_EQ(rasterizer().render(styleOf(""), 1), nullptr);
}

TEST(MissingGlyphs, NamesOnlyTheCharactersTheFaceCannotDraw) {
  // The newline has no glyph of its own but breaks the line, so it must not be reported as
  // missing.
  EXPECT_TRUE(rasterizer().missingGlyphs(styleOf("Zelmo 35\nok")).empty());
  // U+E000 and U+E001 are private use code points, which ordinary text fonts do not fill. The
  // escape takes exactly four hex digits, so the b after the first one is a plain letter. The
  // result follows the order of the text.
  const std::vector<char32_t> missing = rasterizer().missingGlyphs(styleOf("a\uE000b\uE001"));
  EXPECT_EQ(missing, (std::vector<char32_t>{0xE000, 0xE001}));
}

TEST(TextSize, MissingFontFileFallsBackToTheSystemFont) {
  TextStyle style = styleOf("Zelmo");
  style.fontFile = "/nonexistent/font.ttf";
  const TextLayout laid = rasterizer().layout(style);
  EXPECT_GT(laid.width, 0);
  // A font file that cannot be opened must give the same face as naming no file at all.
  EXPECT_EQ(laid.face, rasterizer().layout(styleOf("Zelmo")).face);
}

// Works on surfaces with four bytes per pixel. The pitch is in bytes, so pitch / 4 is the distance
// between rows in pixels: with a pitch of 256, x = 3 and y = 2 read element 2 * 64 + 3 = 131.
// There is no bounds check, so callers keep x and y inside the surface.
std::uint32_t pixelAt(const SDL_Surface& s, int x, int y) {
  return static_cast<const std::uint32_t*>(s.pixels)[y * (s.pitch / 4) + x];
}

struct PixelCount {
  int text = 0;
  int outline = 0;
};

// Opaque pixels close to the text colour (white) and to the outline colour (red).
PixelCount countColours(const SDL_Surface& s) {
  PixelCount count;
  for (int y = 0; y < s.h; ++y) {
    for (int x = 0; x < s.w; ++x) {
      const std::uint32_t p = pixelAt(s, x, y);
      // The channels are read as ARGB from the top byte down: 0xFFFF0000 gives a = 255, r = 255, g
      // = 0 and b = 0, which counts as outline.
      const int a = static_cast<int>(p >> 24), r = static_cast<int>((p >> 16) & 0xFF),
                g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
      // Skips the smoothed edge pixels, which are partly transparent.
      if (a < 250)
        continue;
      if (r > 240 && g > 240 && b > 240)
        ++count.text;
      if (r > 240 && g < 20 && b < 20)
        ++count.outline;
    }
  }
  return count;
}

// The name becomes the test's suffix. The outline is in unscaled units, like the font size, and
// the scale is passed to render alone.
struct RenderCase {
  const char* name;
  float scale;
  int outline;
};

// The parameterized tests run as Table/TextRendering and the plain tests of the same name as
// TextRendering, so a test filter has to match both to run them all.
class TextRendering : public ::testing::TestWithParam<RenderCase> {};

TEST_P(TextRendering, DrawsTheMeasuredBoxWithTextAndOutlineColours) {
  const RenderCase& c = GetParam();
  TextStyle style = styleOf("Hi 好", 40);
  style.textColor = {255, 255, 255, 255};
  style.outlineColor = {255, 0, 0, 255};
  style.outlineSize = c.outline;
  const TextLayout laid = rasterizer().layout(style);
  SurfaceHandle drawn = rasterizer().render(style, c.scale);
  ASSERT_TRUE(drawn);
  // The measured box is scaled and compared with a surface of whole pixels, so rounding needs some
  // room: 3.44 pixels at scale 1.44 and 2.5 at scale 0.5.
  EXPECT_NEAR(drawn->w, laid.width * c.scale, 2 + c.scale);
  EXPECT_NEAR(drawn->h, laid.height * c.scale, 2 + c.scale);
  const PixelCount count = countColours(*drawn);
  EXPECT_GT(count.text, 30);
  if (c.outline > 0) {
    EXPECT_GT(count.outline, 30);
  } else {
    // The style still names a red outline colour here. The outline size alone decides whether it
    // is drawn, so not one opaque red pixel may appear.
    EXPECT_EQ(count.outline, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, TextRendering,
                         ::testing::Values(RenderCase{"Plain", 1, 0}, RenderCase{"Outlined", 1, 3},
                                           RenderCase{"OutlinedAtPhoneScale", 1.44f, 2},
                                           RenderCase{"HalfScale", 0.5f, 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(TextRendering, ArabicIsShapedRightToLeft) {
  // Joined Arabic letters take their connected forms: shaped text is narrower than its
  // letters drawn one by one in isolation.
  const std::string word = "سلام";
  const TextLayout laid = rasterizer().layout(styleOf(word, 40));
  ASSERT_TRUE(laid.rightToLeft);
  int isolated = 0;
  for (const Utf8Char& ch : decodeUtf8(word)) {
    // The offset and length count bytes of UTF-8, as substr needs. Each of these four letters
    // takes two bytes, so the pieces start at 0, 2, 4 and 6.
    isolated += rasterizer().layout(styleOf(word.substr(ch.offset, ch.length), 40)).width;
  }
  EXPECT_LT(laid.width, isolated);
}

// Alpha of a column range of a drawn text, row by row.
std::vector<std::uint8_t> alphaColumns(const SDL_Surface& surface, int from, int to) {
  // The range leaves out column "to", so the result holds (to - from) * h values. Two results can
  // be compared only when their surfaces have the same height, and the range must lie within the
  // surface, since it is not checked.
  std::vector<std::uint8_t> alpha;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
    for (int x = from; x < to; ++x)
      alpha.push_back(static_cast<std::uint8_t>(row[x] >> 24));
  }
  return alpha;
}

TEST(TextRendering, DigitsInsideArabicKeepTheirOrder) {
  // The Arabic label's own font draws the digits alone too, so the pixels can be compared.
  const std::string line = "النقلات: 35";
  const std::optional<FontFace> face = rasterizer().faceFor(line, "");
  ASSERT_TRUE(face.has_value());
  // The styles below name the font by its path alone, with no index, so the test can go on only
  // with the first face of a file.
  if (face->index != 0)
    GTEST_SKIP() << "the Arabic font is inside a collection: " << face->path;
  TextStyle arabic = styleOf(line, 40);
  // Pins the face for all three drawings, because the styles for the digits are copied from this
  // one. Left to the automatic choice, "35" alone could get another face and its pixels would
  // differ for that reason.
  arabic.fontFile = face->path;
  arabic.textColor = {255, 255, 255, 255};
  TextStyle digits = arabic;
  digits.text = "35";
  // The counter-example: without it, a comparison too weak to tell 35 from 53 would pass
  // unnoticed.
  TextStyle reversed = arabic;
  reversed.text = "53";

  SurfaceHandle whole = rasterizer().render(arabic, 1);
  SurfaceHandle alone = rasterizer().render(digits, 1);
  SurfaceHandle swapped = rasterizer().render(reversed, 1);
  ASSERT_TRUE(whole && alone && swapped);
  // Equal heights make the rows line up, and the greater width checked next keeps the columns cut
  // from the whole label inside it.
  ASSERT_EQ(whole->h, alone->h);
  ASSERT_GT(whole->w, alone->w);
  // The paragraph reads right to left, so the number is the leftmost run, drawn left to right.
  const std::vector<std::uint8_t> left = alphaColumns(*whole, 0, alone->w);
  EXPECT_EQ(left, alphaColumns(*alone, 0, alone->w));
  EXPECT_NE(left, alphaColumns(*swapped, 0, std::min(alone->w, swapped->w)));
}

TEST(TextRendering, LinesWithoutMixedDirectionsMeasureAsOneRun) {
  // The box of a line in one direction is the width of the whole line shaped at once.
  for (const std::string text : {"سلام عليكم", "Hello there"}) {
    SCOPED_TRACE(text);
    const TextLayout laid = rasterizer().layout(styleOf(text, 40));
    ASSERT_EQ(laid.lines.size(), 1u);
    FontHandle font(TTF_OpenFontIndex(laid.face.path.c_str(), 40, laid.face.index));
    ASSERT_TRUE(font);
    // Direction and script have to be set before measuring, since the shaping depends on them.
    // "Arab" and "Zzzz" are ISO 15924 codes, the second standing for an uncoded script.
    TTF_SetFontDirection(font.get(), laid.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font.get(), laid.rightToLeft ? "Arab" : "Zzzz");
    int w = 0;
    int h = 0;
    ASSERT_EQ(TTF_SizeUTF8(font.get(), text.c_str(), &w, &h), 0);
    EXPECT_EQ(laid.width, w);
  }
}

struct OffsetCase {
  const char* name;
  HorizontalAlignment align;
  bool paragraphRightToLeft;
  int expected;  // in a box of 100 for a line of 40
};

class LineOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(LineOffset, StartFollowsTheParagraphAndTheOthersDoNot) {
  const OffsetCase& c = GetParam();
  // The free space is 100 - 40 = 60. Right puts all of it before the line, Center half of it, 30,
  // and Left none. Start gives 0 in a left-to-right paragraph and 60 in a right-to-left one.
  EXPECT_EQ(lineOffset(c.align, c.paragraphRightToLeft, 100, 40), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineOffset,
    ::testing::Values(OffsetCase{"StartLeftToRight", HorizontalAlignment::Start, false, 0},
                      OffsetCase{"StartRightToLeft", HorizontalAlignment::Start, true, 60},
                      OffsetCase{"LeftRightToLeft", HorizontalAlignment::Left, true, 0},
                      OffsetCase{"LeftLeftToRight", HorizontalAlignment::Left, false, 0},
                      OffsetCase{"RightLeftToRight", HorizontalAlignment::Right, false, 60},
                      OffsetCase{"RightRightToLeft", HorizontalAlignment::Right, true, 60},
                      OffsetCase{"CenterLeftToRight", HorizontalAlignment::Center, false, 30},
                      OffsetCase{"CenterRightToLeft", HorizontalAlignment::Center, true, 30}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Compares visible pixels only, so a different pitch or different padding at the row ends does not
// matter. The size check has to come first because pixelAt does not check its bounds.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h)
    return false;
  for (int y = 0; y < a.h; ++y) {
    for (int x = 0; x < a.w; ++x) {
      if (pixelAt(a, x, y) != pixelAt(b, x, y))
        return false;
    }
  }
  return true;
}

// A label that names no alignment is drawn as one that starts each line on its paragraph's
// side: an Arabic paragraph's short line on the right, not on the left.
TEST(LineOffset, LabelsStartOnTheirParagraphsSideUnlessToldOtherwise) {
  // Two lines of unequal length are needed: the longer one fills the box under any alignment, and
  // only the short one shows which side was chosen.
  const TextStyle unnamed = styleOf("لعبة جديدة متابعة الإعدادات\nسلام");
  TextStyle start = unnamed;
  start.alignment = HorizontalAlignment::Start;
  TextStyle left = unnamed;
  left.alignment = HorizontalAlignment::Left;
  const SurfaceHandle drawn = rasterizer().render(unnamed, 1);
  const SurfaceHandle drawnStart = rasterizer().render(start, 1);
  const SurfaceHandle drawnLeft = rasterizer().render(left, 1);
  ASSERT_TRUE(drawn && drawnStart && drawnLeft);
  EXPECT_TRUE(samePixels(*drawn, *drawnStart));
  EXPECT_FALSE(samePixels(*drawn, *drawnLeft));
}

struct PlacementCase {
  const char* name;
  const char* text;  // a long line, then a short one
  HorizontalAlignment align;
  // One entry for each line of the layout, in order.
  std::vector<bool> paragraphRightToLeft;
  bool shortLineOnTheRight;
};

class MultiLinePlacement : public ::testing::TestWithParam<PlacementCase> {};

// Left and right ends of the opaque pixels in rows from..to of a drawn text.
std::pair<int, int> inkSpan(const SDL_Surface& s, int from, int to) {
  // The starting values are reversed on purpose: if no pixel qualifies, left stays at the width
  // and right at -1, so left > right tells the caller that the rows are empty.
  int left = s.w;
  int right = -1;
  // Row "to" itself is left out, and both ends are clamped so that a band reaching past the
  // surface reads nothing outside it.
  for (int y = std::max(0, from); y < std::min(s.h, to); ++y) {
    for (int x = 0; x < s.w; ++x) {
      if ((pixelAt(s, x, y) >> 24) > 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return {left, right};
}

// Right-to-left labels were left-aligned: every line of an Arabic or Hebrew paragraph began
// on the left of the box.
TEST_P(MultiLinePlacement, ShortLineStartsOnItsParagraphsSide) {
  const PlacementCase& c = GetParam();
  TextStyle style = styleOf(c.text, 32);
  style.textColor = {255, 255, 255, 255};
  style.alignment = c.align;
  const TextLayout laid = rasterizer().layout(style);
  ASSERT_EQ(laid.lines.size(), 2u);
  EXPECT_EQ(laid.paragraphRightToLeft, c.paragraphRightToLeft);
  TextStyle first = style;
  first.text = laid.lines[0];
  const int fontHeight = rasterizer().layout(first).height;
  // Two lines measure one font height plus one skip, so taking away the height of a single line
  // leaves the skip. A box of 80 with a font height of 42 gives 38.
  const int lineSkip = laid.height - fontHeight;
  ASSERT_GT(lineSkip, 0);
  SurfaceHandle drawn = rasterizer().render(style, 1);
  ASSERT_TRUE(drawn);
  // Looks at the middle half of the second line, clear of the descenders of the first. With a skip
  // of 38 and a font height of 42 these are rows 38 + 10 = 48 up to, but not including, 38 + 31 =
  // 69.
  const auto [left, right] =
      inkSpan(*drawn, lineSkip + fontHeight / 4, lineSkip + fontHeight * 3 / 4);
  ASSERT_LE(left, right) << "the short line has no ink";
  const int w = drawn->w;
  if (c.shortLineOnTheRight) {
    // Glyphs may keep a little space at their sides, hence the 8 pixels. The check on the other
    // end makes sure the line is really short: in a box of 300, ink must reach column 292 and
    // begin after column 100.
    EXPECT_GE(right, w - 8) << left << ".." << right << " of " << w;
    EXPECT_GT(left, w / 3) << left << ".." << right << " of " << w;
  } else {
    EXPECT_LE(left, 8) << left << ".." << right << " of " << w;
    EXPECT_LT(right, w * 2 / 3) << left << ".." << right << " of " << w;
  }
}

// The two cases told a side keep the paragraph directions of their text: alignment moves the lines
// but does not change which way a paragraph reads.
INSTANTIATE_TEST_SUITE_P(Table, MultiLinePlacement,
                         ::testing::Values(PlacementCase{"Arabic",
                                                         "لعبة جديدة متابعة الإعدادات\nسلام",
                                                         HorizontalAlignment::Start,
                                                         {true, true},
                                                         true},
                                           PlacementCase{"Hebrew",
                                                         "משחק חדש המשך הגדרות ועזרה\nשלום",
                                                         HorizontalAlignment::Start,
                                                         {true, true},
                                                         true},
                                           // A paragraph takes the direction of its first letter
                                           // with one, whatever follows it.
                                           PlacementCase{"MixedBeginningArabic",
                                                         "لعبة Zelmo الجديدة والممتعة\nZelmo 35",
                                                         HorizontalAlignment::Start,
                                                         {true, false},
                                                         false},
                                           PlacementCase{"MixedBeginningLatin",
                                                         "Zelmo لعبة جديدة والممتعة\nسلام Zelmo",
                                                         HorizontalAlignment::Start,
                                                         {false, true},
                                                         true},
                                           PlacementCase{"English",
                                                         "New game, continue, settings\nHelp",
                                                         HorizontalAlignment::Start,
                                                         {false, false},
                                                         false},
                                           PlacementCase{"ArabicToldLeft",
                                                         "لعبة جديدة متابعة الإعدادات\nسلام",
                                                         HorizontalAlignment::Left,
                                                         {true, true},
                                                         false},
                                           PlacementCase{"EnglishToldRight",
                                                         "New game, continue, settings\nHelp",
                                                         HorizontalAlignment::Right,
                                                         {false, false},
                                                         true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MultiLinePlacement, WrappedLinesKeepTheDirectionOfTheirParagraph) {
  // The second line of the Arabic paragraph begins with a Latin word, yet starts on the right.
  TextStyle style = styleOf("لعبة جديدة ممتعة Zelmo Zelmo Zelmo", 32);
  // The Arabic words alone, measured in the face that draws the whole text (a face with Latin
  // letters too, where the Arabic words alone would get the Arabic face).
  const FontFace face = rasterizer().layout(style).face;
  // The face is passed on through its path, which carries no index, so it has to be the first in
  // its file.
  ASSERT_EQ(face.index, 0) << face.path;
  TextStyle arabicWords = styleOf("لعبة جديدة ممتعة", 32);
  arabicWords.fontFile = face.path;
  // Just wide enough for the three Arabic words, with 4 units to spare but no room for the next
  // word, which forces the break before the first "Zelmo".
  style.lineWidth = rasterizer().layout(arabicWords).width + 4;
  const TextLayout laid = rasterizer().layout(style);
  ASSERT_GE(laid.lines.size(), 2u);
  EXPECT_EQ(laid.lines[1].substr(0, 5), "Zelmo");
  // There is one flag per wrapped line, and each repeats the direction of the paragraph, whatever
  // letters that line begins with.
  EXPECT_EQ(laid.paragraphRightToLeft, std::vector<bool>(laid.lines.size(), true));
}

}  // namespace
}  // namespace engine::sdl

namespace engine::sdl {
namespace {

TEST(TextRendering, ManyFontSizesInTurnKeepEveryFontValid) {
  // More sizes than the font cache keeps open, each with an outline (two fonts per draw).
  TextRasterizer own;
  // Gives 56 sizes, from 8 to 118. Multiplied by the scale of 1.5 they become 12, 15 and so on up
  // to 177, no two alike, so rounding cannot merge any of them.
  for (int size = 8; size < 120; size += 2) {
    TextStyle style;
    style.text = "Aa 好";
    style.fontSize = static_cast<float>(size);
    style.outlineSize = 2;
    EXPECT_NE(own.render(style, 1.5f), nullptr) << size;
  }
}

}  // namespace
}  // namespace engine::sdl
