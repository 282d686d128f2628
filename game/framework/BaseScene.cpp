/*
 * Starts a scene's own music with its loop flag and volume once the base class has entered, and
 * gives derived scenes checked adding of a layer and a banner switch that obeys the host's
 * setting.
 */
#include "game/framework/BaseScene.h"

#include "engine/platform/Log.h"
#include "game/services/PlatformHandler.h"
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

bool BaseScene::addLayer(engine::Node* layer, const char* tag) {
  if (layer == nullptr) {
    engine::Log::error(tag, "the %s screen could not be made", tag);
    return false;
  }
  addChild(layer);
  return true;
}

void BaseScene::setBannerVisible(bool visible) {
  if (PlatformHandler::decodeSetting(1))
    PlatformHandler::setBannerAdVisible(visible);
}
