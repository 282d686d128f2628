#include "engine/backends/sdl/DesktopLoop.h"

#include "engine/backends/sdl/FrameLoop.h"
#include "engine/backends/sdl/FramePacer.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Bounds the interval to between 1/240 s and 1 s, so an interval of 0 cannot make the loop spin.
double safeInterval(double interval) {
  return std::clamp(interval, 1.0 / 240.0, 1.0);
}

double nowSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Whole milliseconds from now until `until`, rounded up, so a wait never ends before it.
Sint32 millisecondsUntil(double until) {
  const double left = std::ceil((until - nowSeconds()) * 1000.0);
  return left <= 0 ? 0 : static_cast<Sint32>(std::min(left, 1e9));
}

void delayUntil(double until) {
  if (const Sint32 ms = millisecondsUntil(until); ms > 0)
    SDL_Delay(static_cast<Uint32>(ms));
}

}  // namespace

DesktopLoop::DesktopLoop(DesktopWindow& window, Application& application)
    : window_(window), application_(application) {}

int DesktopLoop::run() {
  FrameLoop loop(window_, application_);
  if (!loop.start())
    return 1;
  double interval = safeInterval(Stage::instance().frameInterval());
  FramePacer pacer(interval);
  pacer.restart(nowSeconds());
  while (true) {
    if (!loop.frame(interval))
      break;
    if (loop.showedFrame())
      noteFrameShown();
    const Stage& stage = Stage::instance();
    if (loop.idle()) {
      // Minimised or stopped: no time passes for the game; wait for the window to come back.
      SDL_WaitEventTimeout(nullptr, 100);
      pacer.restart(nowSeconds());
      continue;
    }
    if (const double asked = safeInterval(stage.frameInterval()); asked != interval) {
      interval = asked;
      pacer = FramePacer(interval);
      pacer.restart(nowSeconds());
    }
    const FramePacer::Wait wait = pacer.next(nowSeconds(), stage.quietTime());
    if (!wait.sleeps) {
      delayUntil(wait.until);
      continue;
    }
    // Nothing is due before wait.until: sleep on the events (a touch, the window uncovered
    // or resized) until then, and give the game the steps it slept through.
    bool byEvent = true;
    if (std::isinf(wait.until))
      SDL_WaitEvent(nullptr);
    else if (const Sint32 ms = millisecondsUntil(wait.until); ms > 0)
      byEvent = SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) != 0;
    else
      byEvent = false;
    const FramePacer::Wake wake = pacer.wake(nowSeconds(), byEvent);
    if (stage.hasTimedWork())
      loop.catchUp(interval, wake.missedSteps);
    delayUntil(wake.frameAt);
  }
  return 0;
}

void DesktopLoop::noteFrameShown() {
  if (!shownOne_) {
    shownOne_ = true;
    Log::info("sdl", "first frame shown, %u ms after SDL started", SDL_GetTicks());
    if (afterFirstFrame_) {
      std::function<void()> work = std::move(afterFirstFrame_);
      afterFirstFrame_ = nullptr;
      work();
    }
  }
  if (!showsFrameRate_)
    return;
  const double seconds = static_cast<double>(SDL_GetPerformanceCounter()) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  if (const std::optional<double> rate = frameRate_.frameShown(seconds))
    Log::info("sdl", "%.1f frames a second", *rate);
}

}  // namespace engine::sdl
