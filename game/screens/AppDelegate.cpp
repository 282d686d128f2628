/*
 * Starts the application and carries system events on to the stage, the sounds and the running
 * scene. A launch links the screens, sets up the view, the frame interval and the design
 * resolution, and only then runs the first scene. Going to the background pauses the sounds and
 * the frame loop, and coming back resumes both. A resize chooses the scaling policy anew before
 * the scene places itself again.
 */
#include "game/screens/AppDelegate.h"

#include "engine/core/Backends.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/BasePanel.h"
#include "game/match/MatchLinks.h"
#include "game/screens/ConfirmPanel.h"
#include "game/screens/HelpPanel.h"
#include "game/screens/MenuScene.h"
#include "game/screens/SplashScene.h"
#include "game/services/PlatformHandler.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/QXTextManager.h"

#include <vector>

engine::ResolutionPolicy AppDelegate::policyFor(engine::Size frame) {
  // Both sides are width over height. The design size gives about 0.56, so a frame of 1024 by 768
  // (1.33) gets FixedHeight and one of 400 by 900 (0.44) FixedWidth. The height test keeps a frame
  // of height 0 from being divided by; it gets FixedWidth.
  const bool wider =
      frame.height > 0 && frame.width / frame.height > designSize.width / designSize.height;
  return wider ? engine::ResolutionPolicy::FixedHeight : engine::ResolutionPolicy::FixedWidth;
}

void AppDelegate::linkScreens() {
  MatchLinks::setMenuSceneFactory([]() -> engine::Scene* { return MenuScene::create(); });
  MatchLinks::setHelpPanelFactory([]() -> BasePanel* { return HelpPanel::create(); });
  MatchLinks::setQuestionFactory([](MatchLinks::Question question) -> BasePanel* {
    ConfirmPanel* panel = ConfirmPanel::create(question.confirmKey, question.cancelKey);
    if (panel == nullptr)
      return nullptr;
    panel->setMessage(QXTextManager::getInstance()->getStringByName(question.messageKey));
    panel->setConfirmCallback(std::move(question.onConfirm));
    panel->setCancelCallback(std::move(question.onCancel));
    return panel;
  });
}

bool AppDelegate::onLaunchFinished() {
  // Done before any scene runs, so the factories are in place when a screen asks for the menu or a
  // panel.
  linkScreens();
  engine::Stage& stage = engine::Stage::instance();
  if (stage.view() == nullptr)
    stage.setView(engine::createView("Zelmo"));
  stage.setShowsStats(false);
  stage.setFrameInterval(frameInterval);
  stage.setDesignResolution(designSize, policyFor(stage.frameSize()));
  engine::Scene* first = nullptr;
  if (PlatformHandler::decodeSetting(0))
    first = SplashScene::create();
  // Without a splash (or when it cannot be made) the menu comes first.
  if (first == nullptr)
    first = MenuScene::create();
  if (first == nullptr)
    engine::Log::error("app", "no first scene could be made");
  else
    stage.run(first);
  return true;
}

void AppDelegate::onBackground() {
  engine::Stage& stage = engine::Stage::instance();
  // The system may end the process while it is in the background.
  if (BaseLayer* layer = BaseLayer::findScreenLayer(stage.runningScene()))
    layer->onAppBackground();
  QXSoundEngine::getInstance()->pauseAll();
  stage.stopFrameLoop();
}

void AppDelegate::onFrameResized() {
  engine::Stage& stage = engine::Stage::instance();
  stage.setDesignResolution(designSize, policyFor(stage.frameSize()));
  layOutAgain(stage.runningScene());
}

void AppDelegate::layOutAgain(engine::Scene* scene) {
  if (scene == nullptr)
    return;
  if (auto* splash = dynamic_cast<SplashScene*>(scene)) {
    splash->layOutAgain();
    return;
  }
  // Copied so that a child which adds or removes nodes of the scene while placing itself cannot
  // upset the loop.
  const std::vector<engine::Node*> children(scene->children().begin(), scene->children().end());
  for (engine::Node* child : children) {
    if (auto* layer = dynamic_cast<BaseLayer*>(child))
      layer->layOutAgain();
    else if (auto* panel = dynamic_cast<BasePanel*>(child))
      panel->layOutAgain();
  }
}

void AppDelegate::onForeground() {
  QXSoundEngine::getInstance()->resumeAll();
  engine::Stage::instance().startFrameLoop();
}
