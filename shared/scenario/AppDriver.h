#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/desktop/HostAnswers.h"
#include "app/desktop/RecordingHost.h"
#include "engine/core/Application.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/HeadlessEngine.h"

namespace scenario {

inline constexpr float kFrame = 0.02f;
inline constexpr int kBackKey = 6;

// Host feature switches by index.
inline constexpr int kSplashSwitch = 0, kBannerSwitch = 1, kAboutSwitch = 2, kMoreSwitch = 3,
                     kRateSwitch = 4;

struct LaunchOptions {
  explicit LaunchOptions(std::string file) : settingsFile(std::move(file)) {}

  std::string settingsFile;  // the settings store of this run; a next launch names the same one
  engine::Size frameSize{750, 1334};
  std::string language;  // two-letter code; empty keeps the environment's
  // Every switch off by default, as a host that offers nothing.
  zelmo::desktop::HostAnswers host{{false, false, false, false, false}, "", false};
};

// One run of the whole application, headless: a view without a window, the SDL image
// decoder and text engine (real sizes), a recording audio engine, and the settings store on
// a file of the test's. Time only moves through the frames the test steps. One driver at a
// time: the stage and the game's data holders are process-wide, and the driver's end puts
// them all back, so the next driver is a fresh launch over whatever the store file holds.
class AppDriver {
 public:
  using ApplicationMaker = std::function<std::unique_ptr<engine::Application>()>;

  AppDriver(LaunchOptions options, ApplicationMaker makeApplication);
  ~AppDriver();
  AppDriver(const AppDriver&) = delete;
  AppDriver& operator=(const AppDriver&) = delete;

  // Creates the application and tells it that launching has finished.
  bool launch();

  void frames(int count = 1);
  void seconds(double seconds);
  // Steps until condition holds (checked before each frame); false when time ran out.
  bool stepUntil(const std::function<bool()>& condition, double maxSeconds);

  // Input in design points; each call steps one frame so the event is delivered.
  void touchDown(engine::Vec2 point, int id = 0);
  void touchMove(engine::Vec2 point, int id = 0);
  void touchUp(engine::Vec2 point, int id = 0);
  void touchCancel(engine::Vec2 point, int id = 0);
  void tap(engine::Vec2 point, int id = 0);
  // Taps the world centre of a node (a button).
  void tap(const engine::Node* node);
  void drag(engine::Vec2 from, engine::Vec2 to, int moves = 8, int id = 0);
  void back();
  void background();
  void foreground();

  engine::Scene* scene() const;
  engine::Size windowSize() const;
  engine::SettingsStore& settings() { return headless_->settings(); }
  engine::RecordingAudioEngine& audio() { return headless_->audio(); }
  // Files of the sounds started since the last clearSounds().
  std::vector<std::string> sounds() const { return headless_->audio().startedFiles(); }
  void clearSounds() { headless_->audio().clearCalls(); }
  // The calls that reached the host, in order ("showExitView", "setBannerAdVisible(true)").
  const std::vector<std::string>& hostCalls() const { return host_->calls(); }
  int hostCallCount(const std::string& call) const { return host_->count(call); }
  void clearHostCalls() { host_->clearCalls(); }

 private:
  void touch(engine::TouchPhase phase, engine::Vec2 point, int id);

  LaunchOptions options_;
  ApplicationMaker makeApplication_;
  std::unique_ptr<engine::test::HeadlessEngine> headless_;
  std::unique_ptr<zelmo::desktop::RecordingHost> host_;
  std::unique_ptr<engine::Application> application_;
};

// Puts the stage, the caches, the pool and the game's data holders (their reset hooks) back to
// how a new process finds them.
void resetProcessState();

}  // namespace scenario
