#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A piece of one line that is shaped in one direction.
struct BidiRun {
  std::string text;  // in logical (reading) order
  bool rightToLeft = false;
  friend bool operator==(const BidiRun&, const BidiRun&) = default;
};

// True when the first letter of the line that has a direction is a right-to-left one.
bool startsRightToLeft(std::string_view line);

// The runs of one line in the order they are placed, left to right on screen. Arabic and
// Hebrew letters make right-to-left runs; digits (with a separator between two of them), Latin and
// other letters make left-to-right runs; spaces and punctuation join the runs around them when both
// go the same way, otherwise the paragraph's way, which the first letter with a direction
// decides. Enough of the Unicode bidirectional rules for one embedding level.
std::vector<BidiRun> visualRuns(std::string_view line);

}  // namespace engine
