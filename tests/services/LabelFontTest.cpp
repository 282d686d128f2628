#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backends/sdl/TextRasterizer.h"
#include "engine/core/Backends.h"
#include "engine/platform/Files.h"
#include "engine/render/Label.h"
#include "game/services/QXTextManager.h"
#include "game/services/ResourceNames.h"
#include "tests/services/TextManagerFixture.h"

namespace services::test {
namespace {

// One device language for each of the fifteen strings files.
const char* const kFileLanguages[] = {"en", "zh", "fr", "it", "de", "es", "ru", "ko",
                                      "ja", "hu", "pt", "ar", "tr", "uk", "ro"};

// Texts of every kind of place: titles, buttons, seat captions, a sentence, a two-line question.
const char* const kKeys[] = {"title_pause", "str_ok",      "str_player",       "str_ai",
                             "str_none",    "str_home",    "least_two_player", "str_continue_game",
                             "help_tips_2", "str_sound_on"};

engine::sdl::TextRasterizer& rasterizer() {
  static engine::sdl::TextRasterizer shared;
  return shared;
}

std::string codePoints(const std::vector<char32_t>& characters) {
  std::string text;
  for (char32_t c : characters)
    text += " U+" + std::to_string(static_cast<unsigned>(c));
  return text;
}

// A label made the way the label factory makes one: the game's font file or the system font as
// the text manager decides, its size scaled, the language of the strings file on the label.
TEST_F(TextManagerTest, ALabelInEachLanguageGetsAFontThatDrawsEveryCharacter) {
  const std::string gameFont = engine::files().fullPath(res::font::kDefault);
  ASSERT_FALSE(gameFont.empty());
  const std::optional<engine::sdl::FontFace> japanese = rasterizer().faceFor("ひらがな", "");
  for (const char* language : kFileLanguages) {
    QXTextManager* texts = managerFor(language);
    for (const char* key : kKeys) {
      const std::string text = texts->getStringByName(key);
      SCOPED_TRACE(std::string(language) + " " + key + ": " + text);
      ASSERT_FALSE(text.empty());
      engine::Label* label = engine::Label::create(text, texts->isUseFontFile() ? gameFont : "",
                                                   40 * texts->getFontScaleRate());
      label->setLanguage(texts->getTextLanguage());
      const engine::TextStyle& style = label->style();
      const std::optional<engine::sdl::FontFace> face =
          rasterizer().faceFor(style.text, style.fontFile, style.language);
      ASSERT_TRUE(face.has_value());
      if (texts->isUseFontFile()) {
        EXPECT_EQ(face->path, gameFont);
      } else {
        EXPECT_NE(face->path, gameFont);
      }
      // Japanese in kanji or kana; a loan word in Latin letters ("CPU") takes a Latin face.
      if (std::string(language) == "ja" && static_cast<unsigned char>(text[0]) >= 0x80) {
        EXPECT_EQ(face, japanese);
      }
      EXPECT_EQ(codePoints(rasterizer().missingGlyphs(style)), "");
    }
  }
}

}  // namespace
}  // namespace services::test
