#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One decoded character and the byte range it covers in the source text.
struct Utf8Char {
  char32_t code = 0;
  std::size_t offset = 0;
  std::size_t length = 0;
};

// Malformed bytes decode as U+FFFD, one byte each, so any input is accepted.
std::vector<Utf8Char> decodeUtf8(std::string_view text);

// The code points of well-formed UTF-8; nothing for malformed, truncated, overlong or surrogate
// sequences.
std::optional<std::u32string> decodeUtf8Strict(std::string_view text);

// Whether decodeUtf8Strict would accept the text, without building its code points.
bool isWellFormedUtf8(std::string_view text);

// The text with what a terminal would not show as a character written as \xNN, byte by byte:
// control characters (C0, DEL, C1) and bytes that are not well-formed UTF-8. For quoting
// outside input, such as a command-line argument, in a log or error line.
std::string escapeUnprintable(std::string_view text);

// Appends the UTF-8 form of a code point; one outside Unicode or a surrogate appends U+FFFD.
void appendUtf8(std::string& out, char32_t code);
std::string encodeUtf8(char32_t code);

}  // namespace engine
