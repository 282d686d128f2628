#include "game/match/GameScene.h"

#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "game/match/GameLayer.h"
#include "game/services/PlatformHandler.h"
#include "game/services/QXTextureManager.h"
#include "game/services/ResourceNames.h"

GameScene::GameScene() {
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
  if (gameLayer == nullptr) {
    // An empty scene would leave the player on a screen with no way out.
    engine::Log::error("match", "the match screen could not be made");
    return false;
  }
  addChild(gameLayer);
  return true;
}

void GameScene::onEnter() {
  BaseScene::onEnter();
  if (PlatformHandler::decodeSetting(1))
    PlatformHandler::setBannerAdVisible(true);
}
