/*
 * Walks the UTF-16 units once, joining surrogate pairs into one code point and leaving the byte
 * encoding to appendUtf8.
 */
#include "engine/text/Utf16.h"

#include "engine/text/Utf8.h"

namespace engine {

namespace {

bool isHigh(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool isLow(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::string utf16ToUtf8(const char16_t* text, std::size_t length) {
  std::string out;
  out.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    const char16_t c = text[i];
    // The bound is checked before the next unit is read. D83D DE00 gives 0x10000 + 0xF400 + 0x200
    // = 0x1F600.
    if (isHigh(c) && i + 1 < length && isLow(text[i + 1])) {
      appendUtf8(out,
                 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (isHigh(c) || isLow(c)) {
      appendUtf8(out, 0xFFFD);
    } else {
      appendUtf8(out, c);
    }
  }
  return out;
}

}  // namespace engine
