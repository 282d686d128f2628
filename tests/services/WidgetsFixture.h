#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/backends/sdl/BackendServices.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/services/QXAnimationManager.h"
#include "game/services/QXTextManager.h"
#include "game/services/QXTextureManager.h"

namespace widgets::test {

inline constexpr float kFrame = 0.02f;

// The real images, sheets and fonts, measured by the SDL backend without a window, on an empty
// stage. Every singleton and cache is fresh for each test.
class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::sdl::installBackendServices();
    resetAll();
    useLanguage("en");
  }
  void TearDown() override {
    resetAll();
    engine::DeviceLanguage::setOverride("");
  }

  static void resetAll() {
    engine::Stage::instance().reset();
    QXTextureManager::releaseInstance();
    QXAnimationManager::releaseInstance();
    QXTextManager::releaseInstance();
    engine::AnimationCache::instance().removeAll();
    engine::SpriteFrameCache::instance().removeAll();
    engine::TextureCache::instance().removeAll();
    engine::AutoreleasePool::instance().drain();
  }

  // The device language from now on; the texts are read again.
  static void useLanguage(const std::string& language) {
    QXTextManager::releaseInstance();
    engine::DeviceLanguage::setOverride(language);
  }

  static engine::Scene* runNewScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Stage::instance().run(scene);
    return scene;
  }

  static void frames(int count) {
    for (int i = 0; i < count; ++i)
      engine::Stage::instance().step(kFrame);
  }
};

}  // namespace widgets::test
