#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/backends/sdl/BackendServices.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/core/Touch.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/ButtonMenu.h"
#include "game/services/QXAnimationManager.h"
#include "game/services/QXTextManager.h"
#include "game/services/QXTextureManager.h"

namespace widgets::test {

inline constexpr float kFrame = 0.02f;

// The real images, sheets and fonts, measured by the SDL backend without a window, on an empty
// stage; sounds go to the headless engine's recorder. Every singleton and cache is fresh for
// each test; the device language is English unless a test picks another.
class WidgetsTest : public ::testing::Test {
 protected:
  WidgetsTest() {
    engine::sdl::installBackendServices();
    useLanguage("en");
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

  // One touch phase per frame, at a design point.
  static void touch(engine::TouchPhase phase, engine::Vec2 at) {
    engine::Stage::instance().queueTouch(phase, 1, at);
    frames(1);
  }
  static void tap(engine::Vec2 at) {
    touch(engine::TouchPhase::Began, at);
    touch(engine::TouchPhase::Ended, at);
  }

  // The button in a new menu at a design point of a new running scene.
  static engine::ButtonMenu* inMenu(engine::MenuButton* button, engine::Vec2 at) {
    engine::Scene* scene = runNewScene();
    engine::ButtonMenu* menu = engine::ButtonMenu::create();
    menu->setPosition(at);
    scene->addChild(menu);
    menu->addChild(button);
    return menu;
  }

  static void loadSheet(const char* plist, const char* image) {
    QXTextureManager::getInstance()->addTextureByPlistFile(plist, image);
  }

  engine::test::HeadlessEngine headless_;
};

}  // namespace widgets::test
