#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// One decoded character and the byte range it covers in the source text.
struct Utf8Char {
  char32_t code = 0;
  std::size_t offset = 0;
  std::size_t length = 0;
};

// Malformed bytes decode as U+FFFD, one byte each, so any input is accepted.
std::vector<Utf8Char> decodeUtf8(std::string_view text);

}  // namespace engine::sdl
