/*
 * Converts floating-point numbers to and from text on top of strtod, strtof and snprintf. Reading
 * first finds where the number ends by its own grammar and passes exactly that piece on, which
 * keeps out forms the C functions would also take, such as hex or leading spaces. Writing looks
 * for the fewest digits that read back to the same value, lays them out in fixed and scientific
 * form, and copies the shorter text. The parse template is the one place where float and double
 * differ, and both directions use it.
 */
#include "engine/platform/NumberChars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool startsWithWord(const char* first, const char* last, const char* word) {
  const auto length = static_cast<std::ptrdiff_t>(std::strlen(word));
  // The length is compared first so that the loop never reads past last.
  if (last - first < length)
    return false;
  for (std::ptrdiff_t i = 0; i < length; ++i) {
    const char c = first[i];
    // Only the input is folded to lower case, so word itself must be given in lower case.
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != word[i])
      return false;
  }
  return true;
}

// The end of the longest number at first in the general format, or first when there is none.
const char* numberEnd(const char* first, const char* last) {
  const char* p = first;
  if (p != last && *p == '-')
    ++p;
  // The long word has to be tried first; otherwise "infinity" would end after "inf" and leave
  // "inity" unread.
  if (startsWithWord(p, last, "infinity"))
    return p + 8;
  if (startsWithWord(p, last, "inf"))
    return p + 3;
  if (startsWithWord(p, last, "nan")) {
    const char* q = p + 3;
    // A bracketed suffix counts only when it is closed: "nan(1)" is taken whole, but "nan(1" ends
    // after "nan".
    if (q != last && *q == '(') {
      const char* r = q + 1;
      while (r != last &&
             (isDigit(*r) || std::isalpha(static_cast<unsigned char>(*r)) != 0 || *r == '_'))
        ++r;
      if (r != last && *r == ')')
        return r + 1;
    }
    return q;
  }
  const char* digits = p;
  while (p != last && isDigit(*p))
    ++p;
  // One digit on either side of the point is enough, so "5." and ".5" are numbers, while "." and
  // "-" are not.
  bool any = p != digits;
  if (p != last && *p == '.') {
    const char* fraction = ++p;
    while (p != last && isDigit(*p))
      ++p;
    any = any || p != fraction;
  }
  if (!any)
    return first;
  if (p != last && (*p == 'e' || *p == 'E')) {
    // The exponent is scanned with a second pointer, and p moves only if a digit turns up. "2e+"
    // therefore ends after the "2" and leaves "e+" to the caller.
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-'))
      ++q;
    if (q != last && isDigit(*q)) {
      while (q != last && isDigit(*q))
        ++q;
      p = q;
    }
  }
  return p;
}

template <typename T>
T parse(const char* text, char** end);
template <>
double parse<double>(const char* text, char** end) {
  return std::strtod(text, end);
}
// strtof rounds straight to float; going through double could round twice and give a neighbouring
// value.
template <>
float parse<float>(const char* text, char** end) {
  return std::strtof(text, end);
}

template <typename T>
std::from_chars_result readNumber(const char* first, const char* last, T& value) {
  const char* end = numberEnd(first, last);
  if (end == first)
    return {first, std::errc::invalid_argument};
  // The range need not end in a NUL, but the C functions require one.
  const std::string text(first, end);
  // The C functions set errno on failure but do not clear it on success, so an old ERANGE would be
  // mistaken for a new one.
  errno = 0;
  char* parsedEnd = nullptr;
  const T parsed = parse<T>(text.c_str(), &parsedEnd);
  // Both scans must agree on the end. They differ, for example, under a C locale whose decimal
  // point is not '.', and then the text is rejected rather than half read.
  if (parsedEnd != text.c_str() + text.size())
    return {first, std::errc::invalid_argument};
  // ERANGE may also be set for a tiny result that is still usable, so only zero and infinity count
  // as out of range. "1e999" returns the end of the number with an error and leaves value alone; a
  // literal "inf" sets no ERANGE and passes.
  if (errno == ERANGE && (parsed == 0 || std::isinf(parsed)))
    return {end, std::errc::result_out_of_range};
  value = parsed;
  return {end, std::errc()};
}

std::to_chars_result copyOut(char* first, char* last, const std::string& text) {
  // Nothing is written unless the whole text fits, and no terminator is added.
  if (last - first < static_cast<std::ptrdiff_t>(text.size()))
    return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// The digits and decimal exponent of the shortest "%.*e" text that reads back to value.
template <typename T>
void shortestDigits(T value, std::string& digits, int& exponent) {
  char buffer[64];
  // Precision 16 means 17 significant digits, which is enough for every double, so the last round
  // always leaves a usable text.
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
    // Reading back as T lets a float stop early: 0.1f already matches at "1e-01", though its exact
    // value as a double has many more digits.
    if (parse<T>(buffer, nullptr) == value)
      break;
  }
  // writeNumber has dealt with NaN and infinity before this, so the text always contains an 'e'.
  const char* e = std::strchr(buffer, 'e');
  digits.clear();
  for (const char* p = buffer; p != e; ++p) {
    if (isDigit(*p))
      digits += *p;
  }
  exponent = std::atoi(e + 1);
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
}

// Whole numbers print every digit of their exact value, as std::to_chars does.
std::string fixedText(double value, const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  // Digits "25" with exponent -3 give "0." + "00" + "25", that is 0.0025.
  if (exponent < 0)
    return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  // No digit falls behind the point here. The largest double has 309 digits before the point, so
  // the buffer of 400 is enough.
  if (exponent >= count - 1) {
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", value);
    return whole;
  }
  // Digits "125" with exponent 1 split after two digits and give "12.5".
  const auto point = static_cast<std::size_t>(exponent + 1);
  return digits.substr(0, point) + "." + digits.substr(point);
}

std::string scientificText(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1)
    text += "." + digits.substr(1);
  char power[16];
  // The exponent has at least two digits, as in "1e+05", and grows to three when needed, as in
  // "1e+100".
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + power;
}

template <typename T>
std::to_chars_result writeNumber(char* first, char* last, T value) {
  // signbit also sees the sign of negative zero, which a comparison with 0 would miss, so -0.0
  // prints as "-0".
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value))
    return copyOut(first, last, sign + "nan");
  if (std::isinf(value))
    return copyOut(first, last, sign + "inf");
  if (value == 0)
    return copyOut(first, last, sign + "0");
  std::string digits;
  int exponent = 0;
  shortestDigits(std::fabs(value), digits, exponent);
  const std::string fixed = fixedText(std::fabs(static_cast<double>(value)), digits, exponent);
  const std::string scientific = scientificText(digits, exponent);
  // A tie goes to the fixed form: 10000 stays as it is because "1e+04" is no shorter, while 100000
  // becomes "1e+05".
  return copyOut(first, last, sign + (scientific.size() < fixed.size() ? scientific : fixed));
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
