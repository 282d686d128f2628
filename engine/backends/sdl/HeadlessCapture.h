#pragma once

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"

#include <string>

namespace engine::sdl {

// Launches the application on a view without a window of the given frame size, steps the
// stage for `seconds` in frames of its interval, then draws the running scene into a PNG of
// the frame size at path. Needs no display. False (with a log line) when anything fails.
bool captureAfter(Application& application, Size frameSize, double seconds,
                  const std::string& path);

}  // namespace engine::sdl
