#include "tests/strings/FormatCheck.h"

#include <cctype>

namespace zelmo::stringscheck {
namespace {

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

FormatConversions countConversions(std::string_view format) {
  FormatConversions found;
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i++] != '%') {
      continue;
    }
    if (i < format.size() && format[i] == '%') {
      ++i;
      continue;
    }
    while (i < format.size() &&
           std::string_view("-+ 0#").find(format[i]) != std::string_view::npos) {
      ++i;
    }
    while (i < format.size() && isDigit(format[i])) {
      ++i;
    }
    if (i < format.size() && format[i] == '.') {
      ++i;
      while (i < format.size() && isDigit(format[i])) {
        ++i;
      }
    }
    // Anything other than a bare d or i here (a length modifier, "*", another conversion) would
    // read the one int argument wrongly, or read a second argument that is not there.
    if (i < format.size() && (format[i] == 'd' || format[i] == 'i')) {
      ++found.integers;
    } else {
      ++found.others;
    }
    ++i;
  }
  return found;
}

}  // namespace zelmo::stringscheck
