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

// The runs of one line in the order they are placed, left to right on screen, by the Unicode
// bidirectional algorithm (FriBidi): the first letter with a direction decides the paragraph's
// way, left to right when there is none. Each run is one embedding level, in logical order, to be
// shaped whole in its direction. A line feed inside the line counts as a space.
std::vector<BidiRun> visualRuns(std::string_view line);

}  // namespace engine
