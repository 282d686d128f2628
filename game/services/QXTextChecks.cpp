/*
 * Vets strings before they serve as printf formats or are squeezed into a byte limit. formatInt
 * runs isIntFormat first, so snprintf never gets a format that reads more than its one int. The
 * UTF-8 functions leave decoding to the engine or work on raw bytes.
 */
#include "game/services/QXTextChecks.h"

#include <cstdio>

#include "engine/text/Utf8.h"

namespace QXTextChecks {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips up to two digits; false when there are more.
bool skipShortNumber(std::string_view text, std::size_t& at) {
  std::size_t digits = 0;
  while (at < text.size() && isDigit(text[at])) {
    ++at;
    ++digits;
  }
  return digits <= 2;
}

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

// After a '%' come flags, width, precision and then d or i, so "%s", "%*d" and "%ld" all fail.
// "100%% of %d" passes with one conversion, while "%123d" fails on its three-digit width.
bool isIntFormat(std::string_view format) {
  int conversions = 0;
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%')
      continue;
    ++at;
    if (at < format.size() && format[at] == '%')
      continue;
    while (at < format.size() && (format[at] == '-' || format[at] == '+' || format[at] == ' ' ||
                                  format[at] == '0' || format[at] == '#')) {
      ++at;
    }
    if (!skipShortNumber(format, at))
      return false;
    if (at < format.size() && format[at] == '.') {
      ++at;
      if (!skipShortNumber(format, at))
        return false;
    }
    if (at >= format.size() || (format[at] != 'd' && format[at] != 'i'))
      return false;
    ++conversions;
  }
  // c_str() ends at the first NUL, so an embedded one would hide the rest of the format from
  // snprintf.
  return conversions == 1 && format.find('\0') == std::string_view::npos;
}

std::string formatInt(const std::string& format, int value) {
  if (!isIntFormat(format))
    return {};
  // Checked above: one int conversion of bounded width, so the format reads only value.
  const int length = std::snprintf(nullptr, 0, format.c_str(), value);
  // Zero is possible: "%.0d" with value 0 prints nothing.
  if (length <= 0)
    return {};
  // One byte more for the NUL that snprintf writes; the resize below drops it.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), value);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

bool isValidUtf8(std::string_view text) {
  return engine::isWellFormedUtf8(text);
}

// A genuine U+FFFD in the input is three bytes long and is copied unchanged.
std::string repairUtf8(std::string_view text) {
  std::string repaired;
  repaired.reserve(text.size());
  for (const engine::Utf8Char& ch : engine::decodeUtf8(text)) {
    // The lenient decoder reads each byte that starts no valid sequence as one U+FFFD.
    if (ch.length == 1 && ch.code == 0xFFFD)
      engine::appendUtf8(repaired, ch.code);
    else
      repaired.append(text.substr(ch.offset, ch.length));
  }
  return repaired;
}

std::string cutUtf8(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes)
    return std::string(text);
  std::size_t end = maxBytes;
  // text[end] is the first byte left out; if it continues a character, cutting there would split
  // it. "aé" has 3 bytes, so a limit of 2 backs up to 1 and gives "a".
  while (end > 0 && isContinuation(static_cast<unsigned char>(text[end])))
    --end;
  return std::string(text.substr(0, end));
}

}  // namespace QXTextChecks
