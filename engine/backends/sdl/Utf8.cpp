/*
 * Decodes UTF-8 in one pass, recording where each character lies in the source; after a bad
 * sequence it moves on by a single byte and tries again.
 */
#include "engine/backends/sdl/Utf8.h"

namespace engine::sdl {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::vector<Utf8Char> decodeUtf8(std::string_view text) {
  std::vector<Utf8Char> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t code = lead;
    // The smallest code a sequence of this length may carry. E0 80 80 decodes to 0, below 0x800,
    // and is refused as overlong.
    char32_t minimum = 0;
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
      minimum = 0x10000;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
      minimum = 0x800;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
      minimum = 0x80;
    } else if (lead >= 0x80) {
      // Covers stray continuation bytes, C0 and C1, which could only begin overlong forms, and F5
      // upwards, which lies beyond U+10FFFF.
      out.push_back({kReplacement, i, 1});
      ++i;
      continue;
    }
    bool valid = i + length <= text.size();
    // A sequence cut off by the end of the text is already invalid, so the loop never reads past
    // it.
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      valid = isContinuation(byte);
      code = (code << 6) | (byte & 0x3F);
    }
    if (!valid || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      out.push_back({kReplacement, i, 1});
      ++i;
      continue;
    }
    out.push_back({code, i, length});
    i += length;
  }
  return out;
}

}  // namespace engine::sdl
