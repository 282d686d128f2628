/*
 * Checks that the default font has a glyph for each character of the splash texts and of the
 * strings files for en and zh. SetUpTestSuite opens the font once per suite, and SetUp stops a
 * test when that failed. The tests pass their text to missing(), which splits it with codePoints()
 * and lists what the font lacks, so an empty result is a pass. The decoder has a test of its own,
 * which needs no font.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "game/services/ResourceNames.h"
#include "tests/resources/RgbaImage.h"

namespace resource_checks {
namespace {

// Code points of UTF-8 text; a malformed byte is kept as U+FFFD, which no font provides.
std::vector<std::uint32_t> codePoints(const std::string& text) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    // The top bits of the first byte tell how many bytes follow: 0xE6 is 1110 0110, so two follow.
    // A continuation byte in this place, or 0xFF, gives -1.
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    // Covers sequences cut off by the end of the text as well. Only one byte is consumed, so
    // decoding resumes at the very next one.
    if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
    // three bytes to follow. For E6 B8 B8 the value grows from 0x6 to 0x1B8 to 0x6E38.
    std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto n = static_cast<unsigned char>(text[i + k]);
      ok = ok && (n >> 6) == 0x2;
      cp = (cp << 6) | (n & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? extra + 1 : 1;
  }
  return out;
}

// Every text of a strings file, as it is stored.
std::vector<std::string> stringsFileTexts(const std::string& path) {
  pugi::xml_document doc;
  std::vector<std::string> out;
  if (doc.load_file(path.c_str())) {
    for (pugi::xml_node s : doc.child("plist").child("dict").children("string")) {
      out.emplace_back(s.text().as_string());
    }
  }
  return out;
}

class FontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (TTF_Init() == 0) {
      font = TTF_OpenFont(resourcePath(res::font::kDefault).c_str(), 32);
    }
  }
  static void TearDownTestSuite() {
    if (font) {
      TTF_CloseFont(font);
      // FontLanguageTest inherits this setup and shares the static font, so it must be null again
      // in case the next opening fails.
      font = nullptr;
    }
    TTF_Quit();
  }
  void SetUp() override {
    ASSERT_NE(font, nullptr) << res::font::kDefault << ": " << TTF_GetError();
  }

  // Code points that the font draws as a missing glyph.
  static std::string missing(const std::string& text) {
    std::string out;
    for (std::uint32_t cp : codePoints(text)) {
      // The strings files' line-break and tab markers never reach the screen.
      if (cp == '\\' || cp == '#' || cp == '\n') {
        continue;
      }
      if (!TTF_GlyphIsProvided32(font, cp)) {
        out += " U+" + std::to_string(cp);
      }
    }
    return out;
  }

  static inline TTF_Font* font = nullptr;
};

TEST_F(FontTest, CoversTheSplashTexts) {
  const char* texts[] = {
      "8+",
      "CADPA",
      "适龄提示",
      "健康游戏忠告",
      "抵制不良游戏，拒绝盗版游戏。\n\n注意自我保护，谨防受骗上当。\n\n适度游戏益脑，沉迷游戏伤身。"
      "\n\n合理安排时间，享受健康生活。",
  };
  for (const char* text : texts) {
    EXPECT_EQ(missing(text), "") << text;
  }
}

class FontLanguageTest : public FontTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FontLanguageTest, CoversEveryTextOfTheLanguagesThatUseIt) {
  std::string path = resourcePath(std::string("strings/gameinfo_") + GetParam() + ".plist");
  auto texts = stringsFileTexts(path);
  // An unreadable file gives no texts, and the loop below would then pass without checking
  // anything.
  ASSERT_FALSE(texts.empty()) << path;
  for (const std::string& text : texts) {
    EXPECT_EQ(missing(text), "") << path << ": " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, FontLanguageTest, ::testing::Values("en", "zh"));

TEST(Utf8CodePoints, DecodesAndFlagsBrokenBytes) {
  EXPECT_EQ(codePoints("A"), (std::vector<std::uint32_t>{0x41}));
  EXPECT_EQ(codePoints("\xE6\xB8\xB8"), (std::vector<std::uint32_t>{0x6E38}));
  EXPECT_EQ(codePoints("\xC3\xA9x"), (std::vector<std::uint32_t>{0xE9, 0x78}));
  // The lead byte asks for two more bytes but one is left, so it is flagged alone; the byte after
  // it cannot start a character and is flagged too.
  EXPECT_EQ(codePoints("\xE6\xB8"), (std::vector<std::uint32_t>{0xFFFD, 0xFFFD}));
  EXPECT_EQ(codePoints("\xFF"), (std::vector<std::uint32_t>{0xFFFD}));
}

}  // namespace
}  // namespace resource_checks
