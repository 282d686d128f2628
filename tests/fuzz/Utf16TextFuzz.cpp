// Strings from the Java host, as UTF-16 in the input's byte pairs: the UTF-8 made of them is
// well formed and says the same text, each lone surrogate read as U+FFFD.

#include <string>
#include <vector>

#include "engine/text/Utf16.h"
#include "engine/text/Utf8.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool isHigh(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool isLow(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Strict UTF-8 back to UTF-16; false when the bytes are not well formed.
bool toUtf16(std::string_view text, std::u16string& out) {
  const auto codes = engine::decodeUtf8Strict(text);
  if (!codes)
    return false;
  for (const char32_t code : *codes) {
    if (code >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string input;
  for (std::size_t i = 0; i + 1 < size; i += 2)
    input += static_cast<char16_t>(data[i] | (data[i + 1] << 8));

  std::u16string expected;
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (isHigh(input[i]) && i + 1 < input.size() && isLow(input[i + 1])) {
      expected += input.substr(i, 2);
      ++i;
    } else {
      expected += isHigh(input[i]) || isLow(input[i]) ? u'\uFFFD' : input[i];
    }
  }

  const std::string utf8 = engine::utf16ToUtf8(input.data(), input.size());
  std::u16string back;
  fuzz::check(toUtf16(utf8, back), "the UTF-8 is well formed");
  fuzz::check(back == expected, "the UTF-8 says the same text");
  return 0;
}
