/*
 * Compares two offscreen frames row by row and describes the first pixel that disagrees, so a test
 * expects an empty string and prints the description on failure.
 */
#pragma once

#include "engine/backends/sdl/OffscreenTarget.h"

#include <cstdlib>
#include <string>

namespace scenario {

// The first pixel (x, y down) where the two frames differ by more than one level, or "".
inline std::string firstDifference(const engine::sdl::OffscreenTarget& cached,
                                   const engine::sdl::OffscreenTarget& direct) {
  // The loops take their bounds from cached alone, so sizes must match before direct is read.
  if (cached.width() != direct.width() || cached.height() != direct.height())
    return "the frames differ in size";
  const auto apart = [](int a, int b) { return std::abs(a - b) > 1; };
  for (int y = 0; y < cached.height(); ++y) {
    for (int x = 0; x < cached.width(); ++x) {
      const engine::Rgba a = *cached.pixel(x, y);
      const engine::Rgba b = *direct.pixel(x, y);
      // 100 against 101 passes, 100 against 102 does not. Alpha counts too, though the message
      // leaves it out.
      if (apart(a.r, b.r) || apart(a.g, b.g) || apart(a.b, b.b) || apart(a.a, b.a)) {
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": cached " +
               std::to_string(a.r) + "/" + std::to_string(a.g) + "/" + std::to_string(a.b) +
               ", direct " + std::to_string(b.r) + "/" + std::to_string(b.g) + "/" +
               std::to_string(b.b);
      }
    }
  }
  return "";
}

}  // namespace scenario
