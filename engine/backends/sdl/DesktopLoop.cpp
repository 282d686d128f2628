#include "engine/backends/sdl/DesktopLoop.h"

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
  Stage& stage = Stage::instance();
  stage.setRenderer(&window_.renderer());
  if (!application_.onLaunchFinished()) {
    Log::error("sdl", "the application did not launch");
    stage.setRenderer(nullptr);
    return 1;
  }
  nextFrame_ = SDL_GetPerformanceCounter();
  while (deliverEvents()) {
    const double interval = safeInterval(stage.frameInterval());
    if (window_.isMinimised() || !stage.isFrameLoopRunning()) {
      // Nothing to draw: wait for the window to come back without spinning.
      SDL_WaitEventTimeout(nullptr, 100);
      nextFrame_ = SDL_GetPerformanceCounter();
      continue;
    }
    window_.renderer().setTarget(stage.resolution(), window_.letterbox());
    stage.step(static_cast<float>(interval));
    window_.present();
    waitForNextFrame(interval);
  }
  stage.setRenderer(nullptr);
  return 0;
}

bool DesktopLoop::deliverEvents() {
  Stage& stage = Stage::instance();
  const Letterbox box = window_.letterbox();
  const PixelPoint ratio = window_.toDrawable(1000, 1000);
  const WindowGeometry geometry{box, ratio.x / 1000.0f};
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    const std::optional<EngineInput> input =
        translator_.translate(event, geometry, stage.resolution());
    if (!input)
      continue;
    switch (input->kind) {
      case EngineInput::Kind::Quit:
        // As on a phone, an application that ends passes through the background first, so it
        // keeps what must survive.
        application_.onBackground();
        return false;
      case EngineInput::Kind::Touch:
        stage.queueTouch(input->phase, 0, input->location);
        break;
      case EngineInput::Kind::KeyReleased:
        stage.queueKeyReleased(input->keyCode);
        break;
      case EngineInput::Kind::Background:
        application_.onBackground();
        break;
      case EngineInput::Kind::Foreground:
        application_.onForeground();
        break;
    }
  }
  return true;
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
