#include "game/services/QXTextChecks.h"

#include <cstdio>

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

// The length of the valid UTF-8 sequence at text[at], or 0 when none starts there.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t minimum = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    minimum = 0x80;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    minimum = 0x800;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    minimum = 0x10000;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() - at < length)
    return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!isContinuation(byte))
      return 0;
    code = (code << 6) | (byte & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < minimum || code > 0x10FFFF || surrogate)
    return 0;
  return length;
}

}  // namespace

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
  return conversions == 1 && format.find('\0') == std::string_view::npos;
}

std::string formatInt(const std::string& format, int value) {
  if (!isIntFormat(format))
    return {};
  // Checked above: one int conversion of bounded width, so the format reads only value.
  const int length = std::snprintf(nullptr, 0, format.c_str(), value);
  if (length <= 0)
    return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), value);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

bool isValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(text, at);
    if (length == 0)
      return false;
    at += length;
  }
  return true;
}

std::string repairUtf8(std::string_view text) {
  std::string repaired;
  repaired.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(text, at);
    if (length == 0) {
      repaired += "\xEF\xBF\xBD";
      ++at;
    } else {
      repaired.append(text.substr(at, length));
      at += length;
    }
  }
  return repaired;
}

std::string cutUtf8(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes)
    return std::string(text);
  std::size_t end = maxBytes;
  while (end > 0 && isContinuation(static_cast<unsigned char>(text[end])))
    --end;
  return std::string(text.substr(0, end));
}

}  // namespace QXTextChecks
