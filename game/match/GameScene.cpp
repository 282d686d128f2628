/*
 * Ties the board's sprite sheet to the scene's lifetime: the constructor loads it, init() then
 * builds the game layer as a child, and the destructor drops the children before unloading it.
 */
#include "game/match/GameScene.h"

#include "engine/core/Ref.h"
#include "game/match/GameLayer.h"
#include "game/services/QXTextureManager.h"
#include "game/services/ResourceNames.h"

GameScene::GameScene() {
  // Loading here, not in init(), has the sheet in place before GameLayer::create() runs.
  bgm = res::sound::kBgm;
  QXTextureManager::getInstance()->addTextureByPlistFile(res::sheet::kZelmo,
                                                         res::sheet::kZelmoImage);
}

GameScene::~GameScene() {
  // The sheet goes after the sprites that show it.
  removeAllChildren();
  QXTextureManager::getInstance()->removeTextureByPlistFile(res::sheet::kZelmo,
                                                            res::sheet::kZelmoImage);
}

GameScene* GameScene::create() {
  return engine::createAutoreleased(new GameScene());
}

bool GameScene::init() {
  if (!BaseScene::init())
    return false;
  gameLayer = GameLayer::create();
  return addLayer(gameLayer, "match");
}

void GameScene::onEnter() {
  BaseScene::onEnter();
  setBannerVisible(true);
}
