/*
 * Checks that the headless engine installs its own backends while it lives, puts the earlier ones
 * back when it is destroyed, and wipes shared engine state at both ends. Each of these tests
 * creates it in an inner block and compares the global state inside and after that block. The last
 * test checks that reset hooks are kept by name.
 */
#include "engine/testing/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Backends.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/ResetHooks.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "tests/platform/ScopedLocale.h"

namespace engine {
namespace {

TEST(HeadlessEngine, InstallsHeadlessBackendsAndPutsTheEarlierRecordBack) {
  RecordingAudioEngine outerAudio;
  // Keeps the record that was in force, so the end of the test can put it back.
  const Backends before = installBackends(Backends{});
  // Marks the outer record, so it can be recognised after the block.
  changeBackends([&](Backends& b) { b.audio = &outerAudio; });
  {
    test::HeadlessEngine headless;
    EXPECT_EQ(&settingsStore(), &headless.settings());
    EXPECT_EQ(settingsStore().filePath(), (headless.folder() / "settings.xml").string())
        << "never the user's settings";
    EXPECT_EQ(&files(), &headless.files());
    EXPECT_EQ(files().writableDir(), headless.folder().string() + "/");
    EXPECT_EQ(audioEngine(), &headless.audio());
    EXPECT_EQ(jniLayer(), &headless.jni());
    EXPECT_EQ(imageDecoder(), nullptr);
    EXPECT_EQ(textEngine(), nullptr);
    EXPECT_EQ(createView("t")->frameSize(), (Size{750, 1334}));

    SettingsStore& first = headless.settings();
    first.setInt("kept", 7);
    // Written out before the store is reopened; reading 0, the default, would mean the value was
    // lost.
    ASSERT_TRUE(first.flush());
    EXPECT_EQ(headless.reopenSettings().getInt("kept", 0), 7);
    EXPECT_EQ(&settingsStore(), &headless.settings());
  }
  EXPECT_EQ(audioEngine(), &outerAudio);
  // The record in force points to the local outerAudio, so it must be replaced before the test
  // returns.
  installBackends(before);
}

TEST(HeadlessEngine, WipesTheStageTheCachesTheOverridesAndTheGameSingletonsOnBothEnds) {
  int resets = 0;
  ResetHooks::add("HeadlessEngineTest", [&resets] { ++resets; });
  const test::ScopedLocale locale("hu_HU.UTF-8");
  // Differs from the Hungarian locale on purpose: reading "hu" later proves that the override was
  // cleared.
  DeviceLanguage::setOverride("de");
  auto* texture = new Texture("left-over.png", {4, 4});
  SpriteFrameCache::instance().addFrame("left-over.png", SpriteFrame::create(texture));
  texture->release();
  {
    test::HeadlessEngine headless;
    // One reset when the engine is created; its destruction brings the count to 2.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(SpriteFrameCache::instance().find("left-over.png"), nullptr);
    EXPECT_EQ(DeviceLanguage::current(), "hu") << "no override";
    Stage::instance().run(Scene::create());
  }
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(Stage::instance().runningScene(), nullptr);
  // The hook refers to the local counter and must not outlive it.
  ResetHooks::add("HeadlessEngineTest", nullptr);
}

TEST(ResetHooks, TheSameNameReplacesTheEarlierHook) {
  std::vector<std::string> ran;
  ResetHooks::add("HookUnderTest", [&ran] { ran.push_back("first"); });
  ResetHooks::add("HookUnderTest", [&ran] { ran.push_back("second"); });
  ResetHooks::runAll();
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
  ResetHooks::add("HookUnderTest", nullptr);
}

}  // namespace
}  // namespace engine
