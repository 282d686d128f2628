#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/HostAnswers.h"
#include "app/desktop/RecordingHost.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "shared/scenario/SceneQuery.h"

namespace screenstest {

// The game's screens on a headless stage of 750 x 1334 design points with the real resources,
// image sizes and fonts; a recording audio engine, a recording host and a settings store of
// the test's own. Time moves only through frames of 0.02 s.
class ScreenTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  std::unique_ptr<engine::test::HeadlessEngine> headless;
  engine::SettingsStore* store = nullptr;
  std::unique_ptr<zelmo::desktop::RecordingHost> host;

  void SetUp() override;
  void TearDown() override;

  // Replaces the host with one that answers so.
  void useHost(const zelmo::desktop::HostAnswers& answers);
  static zelmo::desktop::HostAnswers hostWithSwitches(bool on);
  // A screen of this many pixels, with the resolution policy the game picks for it.
  static void useFrame(engine::Size pixels);
  // The device language from now on (the texts are read again).
  static void useLanguage(const std::string& code);
  // Drops the data holders, as a new process would find them, over the same store file.
  void restartProcess();

  // Runs a new empty scene (for panels shown on their own), with the common sheet loaded
  // and a layer that routes the back key.
  static engine::Scene* runEmptyScene();
  static engine::Scene* scene();

  static void frames(int count = 1);
  static void seconds(double seconds);
  static void down(engine::Vec2 at, int id = 0);
  static void up(engine::Vec2 at, int id = 0);
  static void tap(engine::Vec2 at);
  // Taps the node's world centre; fails the test when there is none.
  static void tap(const engine::Node* node);
  static void back();

  engine::RecordingAudioEngine& audio() const { return headless->audio(); }
  std::vector<std::string> sounds() const { return audio().startedFiles(); }
  void clearSounds() const { audio().clearCalls(); }
};

// The node named so (depth first), or null.
engine::Node* findNamed(engine::Node* root, const std::string& name);
template <class T>
T* findNamedAs(engine::Node* root, const std::string& name) {
  return dynamic_cast<T*>(findNamed(root, name));
}
using scenario::findAll;
using scenario::findFirst;
using scenario::worldBox;
using scenario::worldCentre;

}  // namespace screenstest
