#include "engine/platform/NumberChars.h"

#include <double-conversion/double-to-string.h>
#include <double-conversion/string-to-double.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

namespace {

using double_conversion::DoubleToStringConverter;
using double_conversion::StringToDoubleConverter;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// How many characters of word (lower case) stand at first, in any case; 0 when not all.
std::ptrdiff_t wordLength(const char* first, const char* last, std::string_view word) {
  const auto length = static_cast<std::ptrdiff_t>(word.size());
  if (last - first < length)
    return 0;
  for (std::ptrdiff_t i = 0; i < length; ++i) {
    const char c = first[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != word[i])
      return 0;
  }
  return length;
}

// "inf", "infinity", "nan" and "nan(chars)" at first, as std::from_chars reads them; the end of
// the word, or first when there is none.
const char* specialEnd(const char* first, const char* last, bool& isNan) {
  isNan = false;
  if (const std::ptrdiff_t n = wordLength(first, last, "infinity"))
    return first + n;
  if (const std::ptrdiff_t n = wordLength(first, last, "inf"))
    return first + n;
  if (!wordLength(first, last, "nan"))
    return first;
  isNan = true;
  const char* end = first + 3;
  if (end != last && *end == '(') {
    const char* p = end + 1;
    while (p != last && (std::isalnum(static_cast<unsigned char>(*p)) != 0 || *p == '_'))
      ++p;
    if (p != last && *p == ')')
      return p + 1;
  }
  return end;
}

template <typename T>
std::from_chars_result readNumber(const char* first, const char* last, T& value) {
  const bool negative = first != last && *first == '-';
  const char* p = negative ? first + 1 : first;
  bool isNan = false;
  if (const char* end = specialEnd(p, last, isNan); end != p) {
    const T magnitude =
        isNan ? std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::infinity();
    value = negative ? -magnitude : magnitude;
    return {end, std::errc()};
  }
  if (p == last || (!isDigit(*p) && *p != '.'))
    return {first, std::errc::invalid_argument};
  // The library reads the longest number it can and stops before anything else, as
  // std::from_chars does; the sign stays ours, since it would also take a '+'.
  static const StringToDoubleConverter converter(StringToDoubleConverter::ALLOW_TRAILING_JUNK, 0.0,
                                                 std::numeric_limits<double>::quiet_NaN(), nullptr,
                                                 nullptr);
  const int available = static_cast<int>(std::min<std::ptrdiff_t>(last - p, 1 << 30));
  int used = 0;
  T magnitude = 0;
  if constexpr (sizeof(T) == sizeof(float))
    magnitude = converter.StringToFloat(p, available, &used);
  else
    magnitude = converter.StringToDouble(p, available, &used);
  if (used == 0)
    return {first, std::errc::invalid_argument};
  const char* end = p + used;
  // Out of range: a finite text that is too large, or one with a digit other than zero that
  // comes out as zero.
  const char* digitsEnd = std::find_if(p, end, [](char c) { return c == 'e' || c == 'E'; });
  const bool anyNonZero =
      std::find_if(p, digitsEnd, [](char c) { return c >= '1' && c <= '9'; }) != digitsEnd;
  if (std::isinf(magnitude) || (magnitude == 0 && anyNonZero))
    return {end, std::errc::result_out_of_range};
  value = negative ? -magnitude : magnitude;
  return {end, std::errc()};
}

std::to_chars_result copyOut(char* first, char* last, const std::string& text) {
  // Nothing is written unless the whole text fits, and no terminator is added.
  if (last - first < static_cast<std::ptrdiff_t>(text.size()))
    return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// The library's digits of value, which is 0.digits times ten to the point.
struct Digits {
  std::string digits;
  int point = 0;
};

Digits asciiDigits(double value, DoubleToStringConverter::DtoaMode mode) {
  char buffer[DoubleToStringConverter::kBase10MaximalLength + 40];
  bool sign = false;
  int length = 0;
  int point = 0;
  DoubleToStringConverter::DoubleToAscii(value, mode, 0, buffer, sizeof buffer, &sign, &length,
                                         &point);
  return {std::string(buffer, static_cast<std::size_t>(length)), point};
}

// A whole number too long for this prints in the scientific form anyway.
constexpr int kLongestFixedWhole = 30;

// Shortest round trip in std::to_chars's plain format: the shorter of the fixed and the
// scientific form, fixed on a tie; a whole number in fixed form shows every digit of its exact
// value.
std::string shortestText(double magnitude, DoubleToStringConverter::DtoaMode mode) {
  const Digits shortest = asciiDigits(magnitude, mode);
  const std::string& digits = shortest.digits;
  const int count = static_cast<int>(digits.size());
  const int exponent = shortest.point - 1;

  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  const std::string scientific =
      digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : std::string()) + power;

  std::string fixed;
  if (shortest.point <= 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-shortest.point), '0') + digits;
  } else if (shortest.point < count) {
    const auto point = static_cast<std::size_t>(shortest.point);
    fixed = digits.substr(0, point) + "." + digits.substr(point);
  } else if (shortest.point <= kLongestFixedWhole) {
    const Digits exact = asciiDigits(magnitude, DoubleToStringConverter::FIXED);
    fixed = exact.digits +
            std::string(
                static_cast<std::size_t>(exact.point - static_cast<int>(exact.digits.size())), '0');
  } else {
    return scientific;
  }
  return scientific.size() < fixed.size() ? scientific : fixed;
}

template <typename T>
std::to_chars_result writeNumber(char* first, char* last, T value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value))
    return copyOut(first, last, sign + "nan");
  if (std::isinf(value))
    return copyOut(first, last, sign + "inf");
  if (value == 0)
    return copyOut(first, last, sign + "0");
  const auto mode = sizeof(T) == sizeof(float) ? DoubleToStringConverter::SHORTEST_SINGLE
                                               : DoubleToStringConverter::SHORTEST;
  return copyOut(first, last, sign + shortestText(std::fabs(static_cast<double>(value)), mode));
}

}  // namespace

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  return readNumber(first, last, value);
}

std::from_chars_result fromChars(const char* first, const char* last, float& value) {
  return readNumber(first, last, value);
}

std::to_chars_result toChars(char* first, char* last, double value) {
  return writeNumber(first, last, value);
}

std::to_chars_result toChars(char* first, char* last, float value) {
  return writeNumber(first, last, value);
}

}  // namespace engine
