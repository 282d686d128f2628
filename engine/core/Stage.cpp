#include "engine/core/Stage.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Renderer.h"
#include "engine/platform/Log.h"

namespace engine {

Stage& Stage::instance() {
  static Stage stage;
  return stage;
}

// The pool is made first so that it outlives the stage at exit.
Stage::Stage() {
  AutoreleasePool::instance();
}

Stage::~Stage() {
  reset();
}

void Stage::setView(std::unique_ptr<View> view) {
  view_ = std::move(view);
  if (view_)
    resolution_.frameSize = view_->frameSize();
  requestDraw();
}

void Stage::setFrameSize(Size pixels) {
  resolution_.frameSize = pixels;
  requestDraw();
}

void Stage::setDesignResolution(Size design, ResolutionPolicy policy) {
  resolution_.designSize = design;
  resolution_.policy = policy;
  requestDraw();
}

void Stage::run(Scene* scene) {
  if (!scene)
    return;
  if (running_) {
    Log::warn("engine", "run with a scene already running; replacing it");
    replaceScene(scene);
    return;
  }
  running_.reset(scene);
  scene->enterTree();
  requestDraw();
}

void Stage::replaceScene(Scene* scene) {
  if (!scene || scene == running_.get())
    return;
  Handle<Scene> old = running_;
  running_.reset(scene);
  scene->enterTree();
  requestDraw();
  retire(std::move(old));
}

void Stage::retire(Handle<Scene> old) {
  if (!old)
    return;
  old->exitTree();
  old->cleanup();
  // The old scene may be the caller's own tree; it goes at the end of the frame.
  old->retain();
  old->autorelease();
  retiredScene_ = true;
}

void Stage::queueTouch(TouchPhase phase, int id, Vec2 location) {
  queue_.push_back(QueuedInput{false, phase, id, location, 0});
}

void Stage::queueKeyReleased(int keyCode) {
  queue_.push_back(QueuedInput{true, TouchPhase::Began, 0, {}, keyCode});
}

void Stage::deliver(const QueuedInput& input) {
  // What answers input usually shows it; a touch that changes nothing costs one frame.
  requestDraw();
  if (input.isKey) {
    events_.dispatchKeyReleased(running_.get(), input.keyCode);
    return;
  }
  Touch& touch = touches_[input.id];
  if (input.phase == TouchPhase::Began) {
    touch = Touch{input.id, input.location, input.location, input.location};
  } else {
    touch.previousLocation = touch.location;
    touch.location = input.location;
  }
  const Touch snapshot = touch;
  if (input.phase == TouchPhase::Ended || input.phase == TouchPhase::Cancelled)
    touches_.erase(input.id);
  events_.dispatchTouch(running_.get(), input.phase, snapshot);
}

void Stage::step(float dt) {
  drewLastStep_ = false;
  if (!loopRunning_)
    return;
  if (restarted_) {
    restarted_ = false;
    dt = 0;
  }
  std::vector<QueuedInput> inputs;
  inputs.swap(queue_);
  for (const QueuedInput& input : inputs)
    deliver(input);
  scheduler_.step(dt);
  actions_.step(dt);
  if (retiredScene_) {
    // Every callback of the old scene has returned: it can go before the new one draws.
    retiredScene_ = false;
    AutoreleasePool::instance().drain();
    if (sceneGone_)
      sceneGone_();
  }
  if (renderer_ && needsDraw_)
    drawFrame();
  AutoreleasePool::instance().drain();
}

double Stage::quietTime() const {
  if (!loopRunning_)
    return Action::kNever;
  if (!queue_.empty() || (renderer_ != nullptr && needsDraw_))
    return 0;
  return std::min(scheduler_.quietTime(), actions_.quietTime());
}

void Stage::drawFrame() {
  if (!renderer_)
    return;
  // Cleared first, so a change made during the walk is drawn by the next frame, not lost.
  needsDraw_ = false;
  drewLastStep_ = true;
  renderer_->beginFrame(clearColor_);
  if (running_) {
    Handle<Scene> scene = running_;
    scene->visit(*renderer_, DrawContext{});
  }
  renderer_->endFrame();
}

void Stage::reset() {
  Handle<Scene> old = std::move(running_);
  running_.reset();
  if (old) {
    old->exitTree();
    old->cleanup();
  }
  old.reset();
  scheduler_.clear();
  actions_.clear();
  events_.clear();
  queue_.clear();
  touches_.clear();
  loopRunning_ = true;
  restarted_ = false;
  resolution_ = DesignResolution{};
  view_.reset();
  frameInterval_ = 1.0 / 60.0;
  showsStats_ = false;
  clearColor_ = Rgba{0, 0, 0, 255};
  needsDraw_ = true;
  drewLastStep_ = false;
  retiredScene_ = false;
  AutoreleasePool::instance().drain();
}

}  // namespace engine
