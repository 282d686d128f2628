/*
 * Converts between UTF-8 bytes and code points. decodeAt is the single judge of what is
 * well-formed, and the four readers differ only in what they do when it returns nothing:
 * substitute, refuse, or escape the byte. Each of them advances by the length decodeAt reports, or
 * by one byte after a failure, so their loops always end. appendUtf8 is the way back.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

bool isSurrogate(char32_t code) {
  return code >= 0xD800 && code <= 0xDFFF;
}

// The character starting at text[i], or nothing when the bytes there are not well-formed.
std::optional<Utf8Char> decodeAt(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 1;
  char32_t code = lead;
  // The smallest code that needs this length. E0 80 80 decodes to 0, below 0x800, and is refused
  // as overlong.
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
    return std::nullopt;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (i + length > text.size())
    return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + k]);
    if (!isContinuation(byte))
      return std::nullopt;
    // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
    code = (code << 6) | (byte & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || isSurrogate(code))
    return std::nullopt;
  return Utf8Char{code, i, length};
}

}  // namespace

std::vector<Utf8Char> decodeUtf8(std::string_view text) {
  std::vector<Utf8Char> out;
  // A character takes at least one byte, so this is an upper bound and the vector never regrows.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // Skipping a single byte lets decoding pick up again at the next valid lead byte. A truncated
    // E2 82 gives two replacement characters.
    const Utf8Char ch = decodeAt(text, i).value_or(Utf8Char{kReplacement, i, 1});
    out.push_back(ch);
    i += ch.length;
  }
  return out;
}

bool isWellFormedUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto ch = decodeAt(text, i);
    if (!ch)
      return false;
    i += ch->length;
  }
  return true;
}

std::string escapeUnprintable(std::string_view text) {
  static const char digits[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto ch = decodeAt(text, i);
    // A C1 control is well-formed but still escaped, with both its bytes: U+0085 is shown as
    // \xc2\x85.
    const bool control = !ch || ch->code < 0x20 || (ch->code >= 0x7F && ch->code <= 0x9F);
    const std::size_t length = ch ? ch->length : 1;
    if (!control) {
      shown.append(text.substr(i, length));
    } else {
      for (std::size_t k = i; k < i + length; ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        shown += "\\x";
        shown += digits[byte >> 4];
        shown += digits[byte & 15];
      }
    }
    i += length;
  }
  return shown;
}

std::optional<std::u32string> decodeUtf8Strict(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto ch = decodeAt(text, i);
    if (!ch)
      return std::nullopt;
    out.push_back(ch->code);
    i += ch->length;
  }
  return out;
}

void appendUtf8(std::string& out, char32_t c) {
  // Replacing the code first keeps the output well-formed and guarantees that four bytes are
  // enough below.
  if (c > 0x10FFFF || isSurrogate(c))
    c = kReplacement;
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

std::string encodeUtf8(char32_t code) {
  std::string out;
  appendUtf8(out, code);
  return out;
}

}  // namespace engine
