#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Width in pixels of one line of text, as the font would draw it.
using MeasureLine = std::function<int(std::string_view)>;

// Splits text into lines: at every line feed, and, when maxWidth > 0, at spaces (or between
// characters of scripts written without spaces) so that no line is wider than maxWidth. A word
// wider than maxWidth on its own is broken between characters. Spaces at the end of a broken
// line are dropped.
std::vector<std::string> breakLines(std::string_view text, int maxWidth,
                                    const MeasureLine& measure);

}  // namespace engine
