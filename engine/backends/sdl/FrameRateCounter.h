#pragma once

#include <optional>

namespace engine::sdl {

// Counts the frames shown and, once a second of real time has gathered, gives the frames a
// second over it. The platform loop hands in the time; the counter reads no clock.
class FrameRateCounter {
 public:
  // A frame was shown at `seconds` (any steady clock). The rate of the last second or more,
  // when one has gathered since the previous report.
  std::optional<double> frameShown(double seconds);

 private:
  bool started_ = false;
  double since_ = 0;
  int frames_ = 0;
};

}  // namespace engine::sdl
