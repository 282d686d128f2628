/*
 * Runs an application without a window by stepping the process-wide stage in fixed frames. The
 * constructor prepares the engine, settings, host and language, and launch() then makes the
 * application, which finds them in place. Input is queued on the stage and followed by a frame
 * that delivers it, so taps and drags also move time on.
 */
#include "shared/scenario/AppDriver.h"

#include "engine/backends/sdl/BackendServices.h"
#include "engine/core/Stage.h"
#include "engine/platform/DeviceLanguage.h"
#include "shared/scenario/SceneQuery.h"

namespace scenario {

void resetProcessState() {
  engine::test::HeadlessEngine::resetProcessState();
}

// Members are built in the order they are declared, so the frame size is read from options_, which
// is already filled, and not from the moved-from parameter.
AppDriver::AppDriver(LaunchOptions options, ApplicationMaker makeApplication)
    : options_(std::move(options)),
      makeApplication_(std::move(makeApplication)),
      headless_(std::make_unique<engine::test::HeadlessEngine>(options_.frameSize)) {
  headless_->reopenSettings(options_.settingsFile);
  host_ = std::make_unique<zelmo::desktop::RecordingHost>(options_.host);
  host_->install();
  engine::sdl::installBackendServices();
  engine::DeviceLanguage::setOverride(options_.language);
}

AppDriver::~AppDriver() {
  // The reset runs while the application and host still exist; headless_ goes after this body,
  // with the other members.
  resetProcessState();
  application_.reset();
  host_.reset();
}

bool AppDriver::launch() {
  application_ = makeApplication_();
  return application_ != nullptr && application_->onLaunchFinished();
}

void AppDriver::frames(int count) {
  for (int i = 0; i < count; ++i)
    engine::Stage::instance().step(kFrame);
}

void AppDriver::seconds(double seconds) {
  // Adding a half rounds to the nearest frame: 1 s gives 50 frames, while 0.005 s gives none.
  frames(static_cast<int>(seconds / kFrame + 0.5));
}

bool AppDriver::stepUntil(const std::function<bool()>& condition, double maxSeconds) {
  const int limit = static_cast<int>(maxSeconds / kFrame + 0.5);
  for (int i = 0; i < limit; ++i) {
    if (condition())
      return true;
    frames(1);
  }
  // One more check, so that the last frame's effect counts; with a limit of zero frames this is
  // the only check.
  return condition();
}

void AppDriver::touch(engine::TouchPhase phase, engine::Vec2 point, int id) {
  engine::Stage::instance().queueTouch(phase, id, point);
  frames(1);
}

void AppDriver::touchDown(engine::Vec2 point, int id) {
  touch(engine::TouchPhase::Began, point, id);
}

void AppDriver::touchMove(engine::Vec2 point, int id) {
  touch(engine::TouchPhase::Moved, point, id);
}

void AppDriver::touchUp(engine::Vec2 point, int id) {
  touch(engine::TouchPhase::Ended, point, id);
}

void AppDriver::touchCancel(engine::Vec2 point, int id) {
  touch(engine::TouchPhase::Cancelled, point, id);
}

void AppDriver::tap(engine::Vec2 point, int id) {
  touchDown(point, id);
  touchUp(point, id);
}

// A null node is ignored and no frame passes.
void AppDriver::tap(const engine::Node* node) {
  if (node != nullptr)
    tap(worldCentre(node));
}

void AppDriver::drag(engine::Vec2 from, engine::Vec2 to, int moves, int id) {
  touchDown(from, id);
  for (int i = 1; i <= moves; ++i) {
    // With 8 moves, t runs from 1/8 to 1, so the last move already lands on the end point before
    // the release. The whole drag takes 10 frames.
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    touchMove(from + (to - from) * t, id);
  }
  touchUp(to, id);
}

void AppDriver::back() {
  engine::Stage::instance().queueKeyReleased(kBackKey);
  frames(1);
}

void AppDriver::background() {
  if (application_)
    application_->onBackground();
}

void AppDriver::foreground() {
  if (application_)
    application_->onForeground();
}

engine::Scene* AppDriver::scene() const {
  return engine::Stage::instance().runningScene();
}

engine::Size AppDriver::windowSize() const {
  return engine::Stage::instance().visibleSize();
}

}  // namespace scenario
