/*
 * Decodes byte strings and, where decoding succeeds, compares the display width with the expected
 * number of half-width cells. Malformed input must give no value at all.
 */
#include "tests/strings/Utf8Text.h"

#include <gtest/gtest.h>

namespace zelmo::stringscheck {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  bool wellFormed;
  int width;  // only checked for well-formed text
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
  *out << c.name;
}

class Utf8TextTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8TextTest, DecodesAndMeasures) {
  const DecodeCase& c = GetParam();
  const std::optional<std::u32string> decoded = decodeUtf8(c.bytes);
  // Stops the test on a mismatch, so a width is measured only for text that was expected to
  // decode.
  ASSERT_EQ(decoded.has_value(), c.wellFormed);
  if (decoded) {
    EXPECT_EQ(displayWidth(*decoded), c.width);
  }
}

// "メニュー" is four wide characters, the long vowel mark included, so 8 cells. Among the malformed
// rows, C0 AF spells U+002F in two bytes instead of one, ED A0 80 would be the surrogate U+D800,
// and F4 90 80 80 would be U+110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8TextTest,
    testing::Values(DecodeCase{"Ascii", "Menu", true, 4}, DecodeCase{"Latin", "Menü", true, 4},
                    DecodeCase{"Cyrillic", "Меню", true, 4},
                    DecodeCase{"Arabic", "القائمة", true, 7}, DecodeCase{"Han", "主菜单", true, 6},
                    DecodeCase{"Hangul", "메뉴", true, 4}, DecodeCase{"Kana", "メニュー", true, 8},
                    DecodeCase{"FullWidthMark", "完成！", true, 6},
                    DecodeCase{"CutSequence", "Men\xC3", false, 0},
                    DecodeCase{"StrayContinuation", "\x80", false, 0},
                    DecodeCase{"Overlong", "\xC0\xAF", false, 0},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", false, 0},
                    DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", false, 0}),
    [](const testing::TestParamInfo<DecodeCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zelmo::stringscheck
