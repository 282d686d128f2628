/*
 * Runs an application without a window for a simulated time and saves its last state as a PNG.
 * Time advances in fixed steps as fast as they compute, not by a clock.
 */
#include "engine/backends/sdl/HeadlessCapture.h"

#include "engine/backends/sdl/BackendServices.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/core/Backends.h"
#include "engine/core/Stage.h"
#include "engine/core/View.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

bool captureAfter(Application& application, Size frameSize, double seconds,
                  const std::string& path) {
  installBackendServices();
  changeBackends([frameSize](Backends& backends) {
    backends.viewFactory = [frameSize](const std::string& title) {
      return std::make_unique<HeadlessView>(title, frameSize);
    };
  });
  Stage& stage = Stage::instance();
  stage.setFrameSize(frameSize);
  if (!application.onLaunchFinished()) {
    Log::error("sdl", "the application did not launch");
    return false;
  }
  // The lower bound also keeps the division below from meeting a zero interval.
  const double interval = std::clamp(stage.frameInterval(), 1.0 / 240.0, 1.0);
  // 2 seconds at 1/60 s make 120 steps; negative seconds make none, and the scene is drawn as
  // launched.
  const auto frames = static_cast<long>(std::lround(std::max(0.0, seconds) / interval));
  for (long i = 0; i < frames; ++i)
    stage.step(static_cast<float>(interval));
  if (!renderStageToPng(stage, path))
    return false;
  Log::info("sdl", "wrote %s after %ld frames", path.c_str(), frames);
  return true;
}

}  // namespace engine::sdl
