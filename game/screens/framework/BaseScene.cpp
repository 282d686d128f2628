/*
 * Starts the scene's music and sets its volume on each entry; onExit itself does not stop it.
 */
#include "game/screens/framework/BaseScene.h"

#include "game/services/QXSoundEngine.h"

void BaseScene::onEnter() {
  Scene::onEnter();
  QXSoundEngine* sound = QXSoundEngine::getInstance();
  sound->playBgm(bgm, bgmLoop);
  sound->setBgmVolume(bgmVolume);
}

void BaseScene::onExit() {
  Scene::onExit();
}
