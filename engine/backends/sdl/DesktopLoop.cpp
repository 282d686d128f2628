#include "engine/backends/sdl/DesktopLoop.h"

#include "engine/backends/sdl/FrameLoop.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine::sdl {

namespace {

double safeInterval(double interval) {
  return std::clamp(interval, 1.0 / 240.0, 1.0);
}

}  // namespace

DesktopLoop::DesktopLoop(DesktopWindow& window, Application& application)
    : window_(window), application_(application) {}

int DesktopLoop::run() {
  FrameLoop loop(window_, application_);
  if (!loop.start())
    return 1;
  nextFrame_ = SDL_GetPerformanceCounter();
  while (true) {
    const double interval = safeInterval(Stage::instance().frameInterval());
    if (!loop.frame(interval))
      break;
    if (loop.showedFrame())
      noteFrameShown();
    const Stage& stage = Stage::instance();
    if (loop.idle() || (!stage.hasTimedWork() && !stage.needsDraw())) {
      // Nothing to draw, and no timer or action that could change that: wait for an event
      // (the window coming back, a touch) without spinning. The picture stays as it is.
      SDL_WaitEventTimeout(nullptr, 100);
      nextFrame_ = SDL_GetPerformanceCounter();
      continue;
    }
    waitForNextFrame(interval);
  }
  return 0;
}

void DesktopLoop::noteFrameShown() {
  if (!shownOne_) {
    shownOne_ = true;
    Log::info("sdl", "first frame shown, %u ms after SDL started", SDL_GetTicks());
  }
  if (!showsFrameRate_)
    return;
  const double seconds = static_cast<double>(SDL_GetPerformanceCounter()) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  if (const std::optional<double> rate = frameRate_.frameShown(seconds))
    Log::info("sdl", "%.1f frames a second", *rate);
}

void DesktopLoop::waitForNextFrame(double interval) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const auto step = static_cast<Uint64>(interval * static_cast<double>(frequency));
  nextFrame_ += step;
  const Uint64 now = SDL_GetPerformanceCounter();
  if (now >= nextFrame_) {
    // Far behind (a stall, a debugger): start counting afresh instead of racing to catch up.
    if (now - nextFrame_ > 5 * step)
      nextFrame_ = now;
    return;
  }
  const Uint64 waitMs = (nextFrame_ - now) * 1000 / frequency;
  if (waitMs > 0)
    SDL_Delay(static_cast<Uint32>(waitMs));
}

}  // namespace engine::sdl
