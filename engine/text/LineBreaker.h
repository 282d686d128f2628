#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Width in pixels of one line of text, as the font would draw it.
using MeasureLine = std::function<int(std::string_view)>;

// Splits text into lines: at every line feed, and, when maxWidth > 0, where the Unicode line
// breaking rules allow (after spaces, between most Chinese and Japanese characters but never
// before closing punctuation) so that no line is wider than maxWidth. A word wider than maxWidth
// on its own is broken between characters, never before a combining mark nor before a mark that
// Chinese and Japanese keep off the start of a line. Spaces at the end of a broken line are
// dropped.
std::vector<std::string> breakLines(std::string_view text, int maxWidth,
                                    const MeasureLine& measure);

}  // namespace engine
