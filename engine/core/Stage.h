#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ActionRunner.h"
#include "engine/core/Color.h"
#include "engine/core/DesignResolution.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"
#include "engine/core/View.h"

namespace engine {

class Renderer;

// The one stage of the process: the running scene, the frame and design sizes, and the
// frame step. The host calls step(dt) once per frame; nothing here reads a clock.
//
// step(dt) does, in this order: the queued touch and key events (in the order queued),
// the scheduler's timers, the actions, drawing (when a renderer is set and the picture
// changed), the autorelease pool drain. While the frame loop is stopped step() does nothing
// and events stay queued.
//
// A frame is drawn only when what it shows changed since the last one: a change of a shown
// node (Node::noteDrawChange), a touch or key delivered, a scene change, a new size or view,
// or a host's requestDraw() (a window uncovered). A still stage draws nothing and the host
// keeps showing the last frame; a phone's battery is spent on what moves.
//
// Scene changes happen at once: replaceScene(next) makes next the running scene, next
// enters, then the old scene exits, is cleaned up (actions, timers and listeners of its
// whole tree stop) and its reference is handed to the pool. The step that follows frees it
// before it draws (also when the replacement was asked for from inside one of its
// callbacks) and then calls the scene-gone handler, so what only the old scene showed can go
// before the new scene's first frame loads its own: the two scenes' pictures are never held
// at once.
class Stage {
 public:
  static Stage& instance();

  // View and sizes. Setting a view takes its frame size.
  void setView(std::unique_ptr<View> view);
  View* view() const { return view_.get(); }
  void setFrameSize(Size pixels);
  Size frameSize() const { return resolution_.frameSize; }
  void setDesignResolution(Size design, ResolutionPolicy policy);
  const DesignResolution& resolution() const { return resolution_; }
  // The window size in design points (what layouts are computed from).
  Size visibleSize() const { return resolution_.visibleSize(); }
  Vec2 visibleOrigin() const { return resolution_.visibleOrigin(); }
  Vec2 frameToDesign(Vec2 pixel) const { return resolution_.frameToDesign(pixel); }

  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  double frameInterval() const { return frameInterval_; }
  void stopFrameLoop() { loopRunning_ = false; }
  // The first step after the loop starts again advances time by 0, so timers and actions do
  // not jump by the time the loop stood still, and draws (the surface may be new).
  void startFrameLoop() {
    if (!loopRunning_) {
      restarted_ = true;
      needsDraw_ = true;
    }
    loopRunning_ = true;
  }
  bool isFrameLoopRunning() const { return loopRunning_; }
  void setShowsStats(bool shows) { showsStats_ = shows; }
  bool showsStats() const { return showsStats_; }

  // Scenes.
  void run(Scene* scene);
  void replaceScene(Scene* scene);
  Scene* runningScene() const { return running_.get(); }
  // Called in a step once the scene before has been freed, before the next frame is drawn
  // (the host drops the images and fonts that nothing holds any more).
  void setSceneGoneHandler(std::function<void()> handler) { sceneGone_ = std::move(handler); }

  // Input, in design points; delivered at the start of the next step.
  void queueTouch(TouchPhase phase, int id, Vec2 location);
  void queueKeyReleased(int keyCode);

  void step(float dt);
  // True when the last step drew a frame (the host shows it then, and only then).
  bool drewLastStep() const { return drewLastStep_; }
  // True while stepping time can change something: queued input, timers or actions. Without
  // any, a host may wait for its events instead of stepping on a timer.
  bool hasTimedWork() const {
    return !queue_.empty() || scheduler_.activeNodeCount() > 0 || actions_.activeNodeCount() > 0;
  }

  // Seconds of game time that steps can pass before one of them may show something: 0 when
  // the next may (input queued, a change to draw, a timer of every frame, a shown node's
  // action moving); infinity when none can until input comes. A host may sleep that long
  // but then gives the stage every step of the time it slept, so the game sees the same steps.
  double quietTime() const;

  // Drawing; non-owning, the owner unsets it before destroying it. A new renderer draws the
  // next frame.
  void setRenderer(Renderer* renderer) {
    renderer_ = renderer;
    requestDraw();
  }
  Renderer* renderer() const { return renderer_; }
  void setClearColor(Rgba color) {
    clearColor_ = color;
    requestDraw();
  }
  // The next step draws a frame whatever changed.
  void requestDraw() { needsDraw_ = true; }
  bool needsDraw() const { return needsDraw_; }
  // Draws now, changed or not.
  void drawFrame();

  Scheduler& scheduler() { return scheduler_; }
  ActionRunner& actionRunner() { return actions_; }
  EventDispatcher& eventDispatcher() { return events_; }

  // Ends the running scene and forgets all timers, actions, listeners and queued input,
  // then drains the pool. The view goes; sizes, frame interval, stats and clear colour go back
  // to their first values. The renderer stays (its owner unsets it). For tests and shutdown.
  void reset();

 private:
  Stage();
  ~Stage();

  struct QueuedInput {
    bool isKey = false;
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Vec2 location;
    int keyCode = 0;
  };
  void deliver(const QueuedInput& input);
  void retire(Handle<Scene> old);

  std::unique_ptr<View> view_;
  DesignResolution resolution_;
  double frameInterval_ = 1.0 / 60.0;
  bool loopRunning_ = true;
  bool restarted_ = false;
  bool showsStats_ = false;
  bool needsDraw_ = true;
  bool drewLastStep_ = false;
  bool retiredScene_ = false;
  std::function<void()> sceneGone_;
  Handle<Scene> running_;
  Renderer* renderer_ = nullptr;
  Rgba clearColor_{0, 0, 0, 255};
  Scheduler scheduler_;
  ActionRunner actions_;
  EventDispatcher events_;
  std::vector<QueuedInput> queue_;
  std::map<int, Touch> touches_;
};

}  // namespace engine
