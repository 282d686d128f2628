#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/RecordingHost.h"
#include "engine/backends/sdl/BackendServices.h"
#include "engine/core/KeyEvent.h"
#include "engine/core/Stage.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/testing/HeadlessEngine.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/framework/BasePanel.h"
#include "game/match/GameLayer.h"
#include "game/match/GameScene.h"
#include "game/match/MatchLinks.h"
#include "game/match/PausePanel.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/QXTextManager.h"
#include "game/services/QXTextureManager.h"
#include "game/services/ResourceNames.h"

namespace matchscreen_test {

// A panel that stands in for the help panel, which lives with the screens above the match.
class StandInHelpPanel : public BasePanel {
 public:
  static StandInHelpPanel* create() { return engine::createAutoreleased(new StandInHelpPanel()); }
  bool init() override {
    if (!BasePanel::init())
      return false;
    engine::Sprite* body = engine::Sprite::fromFrame(res::frame::kDialogBg);
    if (body == nullptr)
      return false;
    body->setPosition(375, 667);
    addChild(body);
    panelBg = body;
    return true;
  }
};

// The match screen headless: real images, fonts and texts, a recording host and audio engine,
// a settings file of the test's own, 0.02 s frames. The menu it leaves for is a plain scene
// named "menu".
class MatchScreenTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;
  // Seat 0 human, seat 3 computer, every piece on its home hole, round 5, seat 3 on turn.
  static constexpr const char* kRoundFive =
      "5#0#1#0-2-68-69-86-70-87-104-71-88-105-122#3-1-220-202-219-184-201-218-166-183-200-217#";

  void SetUp() override {
    QXTextureManager::releaseInstance();
    engine::sdl::installBackendServices();
    engine::Log::setSink(
        [this](engine::LogPriority priority, std::string_view tag, std::string_view message) {
          if (priority >= engine::LogPriority::Warn)
            warnings.push_back(std::string(tag) + ": " + std::string(message));
        });
    host.install();
    engine::SpriteFrameCache::instance().addSheet(res::sheet::kCommon);
    MatchLinks::setMenuSceneFactory([] {
      engine::Scene* menu = engine::Scene::create();
      menu->setName("menu");
      return menu;
    });
    MatchLinks::setHelpPanelFactory([]() -> BasePanel* { return StandInHelpPanel::create(); });
  }

  void TearDown() override {
    engine::Stage::instance().reset();
    // Not among the reset hooks: it would keep counting sheets the caches no longer hold.
    QXTextureManager::releaseInstance();
    MatchLinks::setMenuSceneFactory({});
    MatchLinks::setHelpPanelFactory({});
    engine::Log::setSink({});
  }

  // Texts of this device language from now on.
  static void useLanguage(const std::string& language) {
    QXTextManager::releaseInstance();
    engine::DeviceLanguage::setOverride(language);
  }
  static void setSeats(const std::array<int, 6>& types) {
    for (int seat = 0; seat < 6; ++seat)
      GameData::getInstance()->setPlayerType(seat, types[static_cast<std::size_t>(seat)]);
    GameData::getInstance()->saveData();
  }

  // Runs a new match scene; null when it could not be made.
  static GameScene* startMatch() {
    GameScene* scene = GameScene::create();
    if (scene != nullptr)
      engine::Stage::instance().run(scene);
    return scene;
  }
  // The stored match at round five, resumed and paused by the back key; null when either fails.
  static PausePanel* pauseMatchAtRoundFive() {
    GameData::getInstance()->setInCompleteGame(kRoundFive);
    if (startMatch() == nullptr)
      return nullptr;
    step(0.2f);
    pressBack();
    return dynamic_cast<PausePanel*>(openPanel());
  }
  static GameLayer* layer() {
    auto* scene = dynamic_cast<GameScene*>(engine::Stage::instance().runningScene());
    return scene ? scene->getGameLayer() : nullptr;
  }
  static GameBoard* board() { return layer() ? layer()->getGameBoard() : nullptr; }
  static BasePanel* openPanel() {
    return BasePanel::findOpenPanel(engine::Stage::instance().runningScene());
  }
  static int panelCount() {
    int count = 0;
    for (engine::Node* child : engine::Stage::instance().runningScene()->children())
      count += dynamic_cast<BasePanel*>(child) != nullptr ? 1 : 0;
    return count;
  }

  static void step(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i)
      engine::Stage::instance().step(kFrame);
  }
  static void pressBack() {
    engine::Stage::instance().queueKeyReleased(engine::keys::kBack);
    step(kFrame);
  }
  static void tap(engine::Vec2 point) {
    engine::Stage& stage = engine::Stage::instance();
    stage.queueTouch(engine::TouchPhase::Began, 1, point);
    stage.queueTouch(engine::TouchPhase::Ended, 1, point);
    step(kFrame);
  }
  static std::string stored() { return GameData::getInstance()->getInCompleteGame(); }
  int effectCount(const std::string& file) {
    int count = 0;
    for (const std::string& started : headless.audio().startedFiles())
      count += started == file ? 1 : 0;
    return count;
  }

  engine::test::HeadlessEngine headless;
  zelmo::desktop::RecordingHost host;
  std::vector<std::string> warnings;
};

}  // namespace matchscreen_test
