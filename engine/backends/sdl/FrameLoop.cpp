#include "engine/backends/sdl/FrameLoop.h"

#include "engine/core/Backends.h"
#include "engine/core/Stage.h"
#include "engine/core/TextEngine.h"
#include "engine/platform/Log.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

double clampFrameTime(double elapsedSeconds) {
  // NaN would pass through the clamp unchanged, so it becomes an ordinary 60 Hz step.
  if (!std::isfinite(elapsedSeconds))
    return 1.0 / 60.0;
  return std::clamp(elapsedSeconds, 1.0 / 240.0, 0.1);
}

FrameLoop::FrameLoop(DesktopWindow& window, Application& application, Fit fit)
    : window_(window), application_(application), fit_(fit) {}

FrameLoop::~FrameLoop() {
  if (started_) {
    Stage::instance().setRenderer(nullptr);
    Stage::instance().setSceneGoneHandler(nullptr);
  }
}

void dropWhatScenesLeft() {
  TextureCache::instance().removeUnused();
  if (TextEngine* text = textEngine())
    text->dropUnused();
}

bool FrameLoop::start() {
  Stage& stage = Stage::instance();
  stage.setRenderer(&window_.renderer());
  stage.setSceneGoneHandler(dropWhatScenesLeft);
  started_ = true;
  if (fit_ == Fit::FollowWindow) {
    // The window may already differ from the frame it was asked for (a canvas sized by its
    // page); the launch lays out for what is shown.
    window_.setFrameSize(window_.drawableSize());
    stage.setFrameSize(window_.drawableSize());
  }
  if (!application_.onLaunchFinished()) {
    Log::error("sdl", "the application did not launch");
    return false;
  }
  return true;
}

bool FrameLoop::idle() const {
  return window_.isMinimised() || !Stage::instance().isFrameLoopRunning();
}

bool FrameLoop::frame(double dt) {
  showedFrame_ = false;
  if (!deliverEvents())
    return false;
  followWindow();
  if (idle())
    return true;
  stepStage(dt);
  // A frame that drew nothing leaves the window's picture as it is.
  showedFrame_ = drawnUnshown_;
  drawnUnshown_ = false;
  if (showedFrame_)
    window_.present();
  return true;
}

void FrameLoop::catchUp(double dt, int steps) {
  for (int i = 0; i < steps && !idle(); ++i)
    stepStage(dt);
}

void FrameLoop::stepStage(double dt) {
  Stage& stage = Stage::instance();
  const Letterbox box = window_.letterbox();
  if (box != shownBox_) {
    // A new window size: the whole frame moves, so it is drawn at once.
    shownBox_ = box;
    window_.renderer().invalidate();
    stage.requestDraw();
  }
  window_.renderer().setTarget(stage.resolution(), box);
  stage.step(static_cast<float>(dt));
  drawnUnshown_ = drawnUnshown_ || stage.drewLastStep();
}

void FrameLoop::followWindow() {
  if (fit_ != Fit::FollowWindow)
    return;
  const Size drawable = window_.drawableSize();
  Stage& stage = Stage::instance();
  if (drawable == stage.frameSize())
    return;
  window_.setFrameSize(drawable);
  stage.setFrameSize(drawable);
  // Also while the frame loop stands still (a phone turned on its side waits so), so the
  // first frame after it shows the new layout.
  application_.onFrameResized();
}

bool FrameLoop::deliverEvents() {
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
        window_.renderer().invalidate();
        stage.requestDraw();
        break;
      case EngineInput::Kind::Redraw:
        // The window's pixels were shown anew (uncovered, restored): it gets the whole frame.
        window_.renderer().invalidate();
        stage.requestDraw();
        break;
    }
  }
  return true;
}

}  // namespace engine::sdl
