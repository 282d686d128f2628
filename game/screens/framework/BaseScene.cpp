#include "game/screens/framework/BaseScene.h"

#include "game/screens/framework/SceneMusic.h"

void BaseScene::onEnter() {
  Scene::onEnter();
  startSceneMusic(bgm, bgmLoop, bgmVolume);
}

void BaseScene::onExit() {
  Scene::onExit();
}
