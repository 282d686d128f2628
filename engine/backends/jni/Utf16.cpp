/*
 * Converts UTF-16 to UTF-8, joining surrogate pairs into one code point and replacing each
 * unpaired surrogate with U+FFFD.
 */
#include "engine/backends/jni/Utf16.h"

namespace engine {

namespace {

// Writes one to four bytes: the first marks the length, the others carry six bits each. U+20AC,
// for example, becomes E2 82 AC.
void appendCodePoint(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool isHigh(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool isLow(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::string utf16ToUtf8(const char16_t* text, std::size_t length) {
  std::string out;
  // One byte per unit is exact for ASCII; other text makes the string grow.
  out.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    const char16_t c = text[i];
    if (isHigh(c) && i + 1 < length && isLow(text[i + 1])) {
      // Each half gives ten bits: D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600.
      appendCodePoint(
          out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      // Skips the low half, which has just been used.
      ++i;
    } else if (isHigh(c) || isLow(c)) {
      appendCodePoint(out, 0xFFFD);
    } else {
      appendCodePoint(out, c);
    }
  }
  return out;
}

}  // namespace engine
