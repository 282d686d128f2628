#pragma once

#include <charconv>

namespace engine {

// Floating-point std::from_chars and std::to_chars, which emscripten's libc++ lacks, on
// double-conversion. Both builds use these, so a number reads and prints the same on the
// desktop and in the browser.
// fromChars takes what std::from_chars takes in its general format (no '+', no spaces, no hex);
// toChars prints the shortest text that reads back to the same value, as std::to_chars does.
std::from_chars_result fromChars(const char* first, const char* last, double& value);
std::from_chars_result fromChars(const char* first, const char* last, float& value);
std::to_chars_result toChars(char* first, char* last, double value);
std::to_chars_result toChars(char* first, char* last, float value);

}  // namespace engine
