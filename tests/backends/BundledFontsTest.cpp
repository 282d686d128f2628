/*
 * Checks that the bundled fonts can draw the game's texts and that the locator picks the expected
 * face for a text and language. The glyph tests load the strings files, open a face through
 * SDL_ttf and look up each code point, gathering the absent ones in a string that must stay empty.
 * The later tests compare only the paths the locator returns and open no font.
 */
#include "engine/backends/sdl/BundledFontLocator.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/TtfSession.h"
#include "engine/platform/ArrivingFiles.h"
#include "engine/platform/Plist.h"
#include "engine/testing/TempDir.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {

const std::string kBundled = std::string(ZELMO_BUNDLED_FONTS_DIR) + "/bundled/";

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// Marks that steer the text and draw nothing.
bool drawsNothing(char32_t c) {
  // Spaces and control characters, zero-width and direction marks and the byte order mark need no
  // glyph; a no-break space (U+00A0) is outside these ranges and does need one.
  return c <= 0x20 || c == 0x7F || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

// Every string of a strings file, by the language its suffix names.
std::map<std::string, std::vector<std::string>> stringsFiles() {
  std::map<std::string, std::vector<std::string>> texts;
  for (const auto& file : std::filesystem::directory_iterator(ZELMO_STRINGS_DIR)) {
    const std::string name = file.path().filename().string();
    if (name.rfind("gameinfo_", 0) != 0)
      continue;
    // The prefix is 9 characters long: in "gameinfo_fr.plist" the dot is at 11, so 11 - 9 = 2
    // characters remain, "fr".
    const std::string suffix = name.substr(9, name.find('.') - 9);
    const PlistValue root = Plist::parse(readFile(file.path()), name);
    if (root.kind() != PlistValue::Kind::Dictionary)
      continue;
    for (const auto& [key, value] : root.asDictionary()) {
      // Only top-level strings count; a file without one adds no language to the map.
      if (value.kind() == PlistValue::Kind::String)
        texts[suffix].push_back(value.asString());
    }
  }
  return texts;
}

class Faces {
 public:
  TTF_Font* open(const FontFace& face) {
    // A failed open leaves the handle empty, so the caller gets null and the next call tries
    // again.
    FontHandle& font = fonts_[face.path];
    if (!font)
      font.reset(TTF_OpenFontIndex(face.path.c_str(), 24, face.index));
    return font.get();
  }

 private:
  // Declared before the fonts, so it is destroyed after them: the handles must go while the
  // session still lives.
  TtfSession ttf_;
  std::map<std::string, FontHandle> fonts_;
};

std::string missingIn(TTF_Font* font, const std::string& text) {
  std::string missing;
  for (const Utf8Char& ch : decodeUtf8(text)) {
    // A null font counts as lacking every character that draws something.
    if (!drawsNothing(ch.code) && (font == nullptr || !TTF_GlyphIsProvided32(font, ch.code)))
      missing += " U+" + std::to_string(static_cast<unsigned>(ch.code));
  }
  return missing;
}

TEST(BundledFonts, EveryCharacterOfEveryStringsFileIsInThePickedFace) {
  BundledFontLocator locator(kBundled + "fonts.txt");
  Faces faces;
  const auto texts = stringsFiles();
  // Without this, an empty strings folder would pass with nothing checked.
  ASSERT_GE(texts.size(), 15u);
  for (const auto& [suffix, strings] : texts) {
    // The strings file says "sp" where the locator expects the language code "es".
    const std::string language = suffix == "sp" ? "es" : suffix;
    for (const std::string& text : strings) {
      const std::optional<FontFace> face = locator.faceFor(text, language);
      ASSERT_TRUE(face) << suffix;
      EXPECT_EQ(missingIn(faces.open(*face), text), "")
          << suffix << ": \"" << text << "\" in " << face->path;
    }
  }
}

// English and Chinese draw with the game's own font, which the browser ships cut down too.
TEST(BundledFonts, TheGameFontKeepsEveryCharacterOfTheTextsThatUseIt) {
  Faces faces;
  TTF_Font* font = faces.open({std::string(ZELMO_BUNDLED_FONTS_DIR) + "/font_fzcyt.ttf", 0});
  ASSERT_NE(font, nullptr);
  const auto texts = stringsFiles();
  // at() throws when either language has no strings, so neither can be skipped silently.
  for (const char* suffix : {"en", "zh"}) {
    for (const std::string& text : texts.at(suffix))
      EXPECT_EQ(missingIn(font, text), "") << suffix << ": \"" << text << "\"";
  }
  EXPECT_EQ(missingIn(font, "健康游戏忠告 抵制不良游戏，拒绝盗版游戏。"), "");
}

TEST(BundledFonts, TheLocatorPicksByTheScriptOfTheText) {
  BundledFontLocator locator(kBundled + "fonts.txt");
  struct Case {
    const char* text;
    const char* language;
    const char* file;
  };
  // The same kanji go to the Japanese or the Chinese face by language, while "12" stays with the
  // common face even for Japanese.
  const Case cases[] = {
      {"Play", "en", "NotoSans.ttf"},          {"Играть", "ru", "NotoSans.ttf"},
      {"العب", "ar", "DejaVuSans.ttf"},        {"ゲーム終了", "ja", "NotoSansCJKjp.otf"},
      {"一時停止", "ja", "NotoSansCJKjp.otf"}, {"一時停止", "zh", "NotoSansCJKsc.otf"},
      {"게임", "ko", "NotoSansCJKkr.otf"},     {"12", "ja", "NotoSans.ttf"},
  };
  for (const Case& c : cases) {
    const std::optional<FontFace> face = locator.faceFor(c.text, c.language);
    ASSERT_TRUE(face) << c.text;
    EXPECT_EQ(face->path, kBundled + c.file) << c.text;
  }
}

// The browser brings the other languages' faces after the first frame.
TEST(BundledFonts, AFaceOnItsWayGivesWayToTheCommonOneUntilItArrives) {
  BundledFontLocator locator(kBundled + "fonts.txt");
  ArrivingFiles::expect({"bundled/NotoSansCJKjp.otf"});
  EXPECT_EQ(locator.faceFor("ゲーム終了", "ja")->path, kBundled + "NotoSans.ttf");
  ArrivingFiles::arrived({"bundled/NotoSansCJKjp.otf"});
  // The same locator now answers differently, so arrival is looked up on each call, not fixed at
  // construction.
  EXPECT_EQ(locator.faceFor("ゲーム終了", "ja")->path, kBundled + "NotoSansCJKjp.otf");
}

TEST(BundledFonts, AListWithoutTheLanguageFallsBackAndAMissingListGivesNoFace) {
  test::TempDir dir;
  // Comment, blank line and the line without a second field are dropped, leaving one entry whose
  // star matches any text. Only.ttf is never written: picking a face does not need its file.
  dir.write("fonts.txt", "# only one\n\n* Only.ttf   # every text\nbad-line\n");
  BundledFontLocator fallback(dir.file("fonts.txt"));
  ASSERT_EQ(fallback.entries().size(), 1u);
  EXPECT_EQ(fallback.faceFor("ゲーム", "ja")->path, dir.file("Only.ttf"));

  BundledFontLocator missing(dir.file("absent.txt"));
  EXPECT_FALSE(missing.faceFor("Play", "en"));
}

}  // namespace
}  // namespace engine::sdl
