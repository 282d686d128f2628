#include "tests/strings/Utf8Text.h"

#include "engine/text/Utf8.h"

namespace zelmo::stringscheck {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

constexpr Range wideRanges[] = {
    {0x1100, 0x115F},  // Hangul initial jamo
    {0x2E80, 0x303E},  // CJK radicals, symbols and punctuation
    {0x3041, 0x33FF},  // kana, CJK compatibility
    {0x3400, 0x4DBF},  // CJK extension A
    {0x4E00, 0x9FFF},  // CJK unified ideographs
    {0xAC00, 0xD7A3},  // Hangul syllables
    {0xF900, 0xFAFF},  // CJK compatibility ideographs
    {0xFE30, 0xFE4F},  // CJK compatibility forms
    {0xFF00, 0xFF60},  // full-width forms
    {0xFFE0, 0xFFE6},  // full-width signs
};

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text) {
  return engine::decodeUtf8Strict(text);
}

int displayWidth(std::u32string_view text) {
  int width = 0;
  for (const char32_t point : text) {
    bool wide = false;
    for (const Range& range : wideRanges) {
      wide = wide || (point >= range.first && point <= range.last);
    }
    width += wide ? 2 : 1;
  }
  return width;
}

}  // namespace zelmo::stringscheck
