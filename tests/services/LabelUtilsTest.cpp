/*
 * Creates labels through QXLabelUtils under different device languages and checks the resulting
 * style: font file or system font, scaled size, text language, colour, outline. The language has
 * to be set before a label is made, because font and scale are settled at creation. One table
 * drives the broad pass over languages, and single cases then pin down sizes, fallbacks and named
 * font files. The last tests measure real text to show that shrinkToFit ends at the largest size
 * that fits, or at a floor of 8 points.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlTextEngine.h"
#include "engine/core/Backends.h"
#include "engine/core/TextEngine.h"
#include "engine/render/Label.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/ResourceNames.h"
#include "tests/platform/LogCapture.h"
#include "tests/services/WidgetsFixture.h"

namespace widgets::test {
namespace {

using LabelUtilsTest = WidgetsTest;

constexpr engine::Rgba kTextColor{20, 40, 60, 255};

// Compares only the end of the path, so the label may hold either the resource name or a full path
// that ends with it.
bool usesGameFont(const engine::Label& label) {
  const std::string& file = label.style().fontFile;
  const std::string wanted = res::font::kDefault;
  // The length check must come first: the sizes are unsigned, and the subtraction would wrap round
  // for a file name shorter than the wanted one, such as the empty name of a system font.
  return file.size() >= wanted.size() &&
         file.compare(file.size() - wanted.size(), wanted.size(), wanted) == 0;
}

struct LanguageCase {
  std::string device;
  bool gameFont;  // the TrueType file; otherwise the system font
  // Multiplies the size the caller asks for: 40 at 0.92 gives a label of 36.8.
  float scale;
  // The language of the strings shown, which differs from the device for "nl": it reads the
  // English texts.
  std::string textLanguage;
};

// The fifteen strings files, and one language that borrows the English one.
const std::vector<LanguageCase> kLanguages = {
    {"en", true, 0.95f, "en"},  {"zh", true, 1.0f, "zh"},   {"fr", false, 0.9f, "fr"},
    {"it", false, 0.95f, "it"}, {"de", false, 0.92f, "de"}, {"es", false, 0.95f, "es"},
    {"ru", false, 0.9f, "ru"},  {"ko", false, 1.0f, "ko"},  {"ja", false, 0.95f, "ja"},
    {"hu", false, 0.95f, "hu"}, {"pt", false, 0.9f, "pt"},  {"ar", false, 0.95f, "ar"},
    {"tr", false, 0.95f, "tr"}, {"uk", false, 0.9f, "uk"},  {"ro", false, 0.95f, "ro"},
    {"nl", false, 1.0f, "en"},
};

// Texts that every screen shows, of several lengths and scripts.
const std::vector<std::string> kKeys = {"str_renew", "title_pause", "str_sound_off", "str_ok",
                                        "str_continue_game"};

TEST_F(LabelUtilsTest, ALabelInEachLanguageHasItsFontItsScaleAndEveryGlyph) {
  // missingGlyphs is called on the SDL text engine, so the test stops here if another engine is
  // installed.
  auto* text = dynamic_cast<engine::sdl::SdlTextEngine*>(engine::textEngine());
  ASSERT_NE(text, nullptr);
  for (const LanguageCase& c : kLanguages) {
    // Comes before the text lookup so that the string, the font choice and the scale all belong to
    // the same language.
    useLanguage(c.device);
    for (const std::string& key : kKeys) {
      SCOPED_TRACE(c.device + " " + key);
      const std::string shown = QXTextManager::getInstance()->getStringByName(key);
      ASSERT_FALSE(shown.empty());
      engine::Label* label =
          QXLabelUtils::createLabelWithFontSizeAndColor(shown, 40, kTextColor, "");
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(usesGameFont(*label), c.gameFont) << label->style().fontFile;
      // A system font label must carry an empty file name, a stricter demand than merely not
      // naming the game font.
      if (!c.gameFont) {
        EXPECT_EQ(label->style().fontFile, "");
      }
      EXPECT_FLOAT_EQ(label->style().fontSize, 40 * c.scale);
      EXPECT_EQ(label->style().language, c.textLanguage);
      EXPECT_EQ(label->textColor(), kTextColor);
      EXPECT_EQ(label->string(), shown);
      EXPECT_GT(label->contentSize().width, 0);
      EXPECT_GT(label->contentSize().height, 0);
      // Asks with the label's final style, so the glyphs are looked up in the font that the label
      // really uses.
      const std::vector<char32_t> missing = text->missingGlyphs(label->style());
      EXPECT_TRUE(missing.empty()) << "first missing character U+" << std::hex
                                   << static_cast<unsigned>(missing.empty() ? 0 : missing[0]);
    }
  }
}

// The language of the texts does not settle the font: "nl" shows English strings, yet its default
// font file is empty. An empty code, "C" and "he" get the game font just as "en" does.
TEST_F(LabelUtilsTest, TheDefaultFontFileIsTheGamesOnEnglishAndChineseDevicesOnly) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"en", true},  {"zh", true},  {"", true},    {"C", true},  {"he", true},
      {"nl", false}, {"fr", false}, {"ja", false}, {"pl", false}};
  for (const auto& [device, gameFont] : cases) {
    SCOPED_TRACE(device);
    useLanguage(device);
    EXPECT_EQ(QXLabelUtils::getDefaultFontFile(), gameFont ? res::font::kDefault : "");
  }
}

// The French scale is 0.9, so 40 becomes 36.
TEST_F(LabelUtilsTest, OnAFrenchDeviceSize40GivesASystemFontLabelOfSize36) {
  useLanguage("fr");
  engine::Label* label = QXLabelUtils::createLabelWithFontSizeAndColor("Pause", 40, kTextColor, "");
  EXPECT_EQ(label->style().fontFile, "");
  EXPECT_FLOAT_EQ(label->style().fontSize, 36);
}

// createLabel takes no size or colour, so this fixes its defaults. The Chinese scale is 1.0, which
// lets the base size of 32 show unchanged.
TEST_F(LabelUtilsTest, OnAChineseDeviceCreateLabelIsTheGameFontAtSize32InWhite) {
  useLanguage("zh");
  engine::Label* label = QXLabelUtils::createLabel("暂停", "");
  EXPECT_TRUE(usesGameFont(*label));
  EXPECT_FLOAT_EQ(label->style().fontSize, 32);
  EXPECT_EQ(label->textColor(), (engine::Rgba{255, 255, 255, 255}));
  EXPECT_EQ(label->style().alignment, engine::HorizontalAlignment::Left);
  EXPECT_EQ(label->style().lineWidth, 0);
}

// Two separate rules are at work. On "nl" the system font is only the default, and a named file
// overrides it; on "de" the font file is ruled out, so the name is ignored.
TEST_F(LabelUtilsTest, ADutchDeviceUsesTheSystemFontUnlessTheCallerNamesAFontFile) {
  useLanguage("nl");
  EXPECT_EQ(QXLabelUtils::createLabel("Pauze", "")->style().fontFile, "");
  EXPECT_TRUE(usesGameFont(*QXLabelUtils::createLabel("Pauze", res::font::kDefault)));
  // Where the language forbids the font file, a named one is not used either.
  useLanguage("de");
  EXPECT_EQ(QXLabelUtils::createLabel("Pause", res::font::kDefault)->style().fontFile, "");
}

TEST_F(LabelUtilsTest, AFontFileThatIsNotThereGivesTheSystemFontAndALogLine) {
  // Must exist before the label is made, since the line is expected during creation.
  engine::test::LogCapture log;
  engine::Label* label = QXLabelUtils::createLabel("Pause", "fonts/no_such_font.ttf");
  ASSERT_NE(label, nullptr);
  // The style must not keep the name that failed; callers still get a usable label instead of
  // null.
  EXPECT_EQ(label->style().fontFile, "");
  EXPECT_EQ(log.lines.size(), 1u);
}

// Comparing whole styles shows that a size of -2 is not stored in the label, where a check of the
// drawn result might miss it.
TEST_F(LabelUtilsTest, AnOutlineOfSizeZeroOrLessGivesThePlainLabel) {
  const engine::Rgba outline{255, 133, 59, 255};
  const engine::TextStyle plain =
      QXLabelUtils::createLabelWithFontSizeAndColor("Help", 30, kTextColor, "")->style();
  for (const int size : {0, -2}) {
    EXPECT_EQ(
        QXLabelUtils::createLabelWithSizeColorAndOutline("Help", 30, kTextColor, size, outline, "")
            ->style(),
        plain);
  }
  const engine::Label* outlined =
      QXLabelUtils::createLabelWithSizeColorAndOutline("Help", 30, kTextColor, 2, outline, "");
  EXPECT_EQ(outlined->style().outlineSize, 2);
  EXPECT_EQ(outlined->style().outlineColor, outline);
}

// A side of zero or less sets no limit, so {100, 0} restricts only the width and {0, 0} accepts a
// label of any size.
bool fitsIn(const engine::Label& label, engine::Size box) {
  const engine::Size size = label.contentSize();
  return (box.width <= 0 || size.width <= box.width) &&
         (box.height <= 0 || size.height <= box.height);
}

// The shrink's last steps differ by 3 % and the rounding of a measure, and text is drawn at
// whole point sizes: one step larger than the result must not fit, or it shrank too far.
float oneStepLarger(float fontSize) {
  // A result of 20 becomes 22.4. The added point matters for small fonts: at 8 points, 7 % is only
  // 0.56 and might not reach the next whole size.
  return fontSize * 1.07f + 1;
}

// Checks the result from both sides: the label fits at the size found and no longer fits one step
// above it. Boxes that limit the width, the height, both or neither are covered, and those that
// already hold the text must leave the font size alone.
TEST_F(LabelUtilsTest, ShrinkToFitMakesTheFontJustSmallEnoughForTheBox) {
  struct Case {
    engine::Size box;
    bool shrinks;
  };
  const std::vector<Case> cases = {
      {{100, 0}, true}, {{0, 20}, true},    {{100, 20}, true},  {{180, 0}, true},
      {{0, 45}, true},  {{4000, 0}, false}, {{208, 50}, false}, {{0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.box.width) + " x " + std::to_string(c.box.height));
    engine::test::LogCapture log;
    engine::Label* label = QXLabelUtils::createLabelWithSizeColorAndOutline(
        "Nouvelle partie", 40, kTextColor, 2, kTextColor, "");
    const float before = label->style().fontSize;
    QXLabelUtils::shrinkToFit(label, c.box);
    const float after = label->style().fontSize;
    EXPECT_EQ(after < before, c.shrinks);
    EXPECT_TRUE(fitsIn(*label, c.box)) << "at " << after;
    // Finding a size that fits is the normal outcome and must stay silent; a log line is kept for
    // the case where the floor is reached.
    EXPECT_TRUE(log.lines.empty());
    if (c.shrinks) {
      // Changes the label itself, so it has to follow the checks on the shrunken size.
      label->setFontSize(oneStepLarger(after));
      EXPECT_FALSE(fitsIn(*label, c.box)) << after << " would not be the largest that fits";
    }
  }
  // A null label must be accepted and ignored.
  QXLabelUtils::shrinkToFit(nullptr, {10, 10});
}

// Below 8 points the shrink gives up: the label keeps that size and sticks out of the box. One
// call logs one line, even for {3, 3}, where both sides are too small.
TEST_F(LabelUtilsTest, ShrinkToFitStopsAtEightPointsWithALogLine) {
  for (const engine::Size box : {engine::Size{12, 0}, engine::Size{0, 4}, engine::Size{3, 3}}) {
    SCOPED_TRACE(std::to_string(box.width) + " x " + std::to_string(box.height));
    engine::test::LogCapture log;
    engine::Label* label = QXLabelUtils::createLabelWithSizeColorAndOutline(
        "Nouvelle partie", 40, kTextColor, 2, kTextColor, "");
    QXLabelUtils::shrinkToFit(label, box);
    EXPECT_FLOAT_EQ(label->style().fontSize, 8);
    EXPECT_FALSE(fitsIn(*label, box));
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

}  // namespace
}  // namespace widgets::test
