#include "game/screens/MenuScene.h"

#include "engine/platform/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/screens/MenuLayer.h"
#include "game/services/PlatformHandler.h"
#include "game/services/ResourceNames.h"

MenuScene* MenuScene::create() {
  return engine::createAutoreleased(new MenuScene());
}

MenuScene::MenuScene() {
  bgm = res::sound::kBgm;
  engine::SpriteFrameCache::instance().addSheet(res::sheet::kCommon);
}

MenuScene::~MenuScene() {
  engine::TextureCache::instance().remove(res::image::kMenuBg);
}

bool MenuScene::init() {
  if (!BaseScene::init())
    return false;
  MenuLayer* layer = MenuLayer::create();
  if (layer == nullptr) {
    engine::Log::error("menu", "the menu layer could not be made");
    return false;
  }
  addChild(layer);
  return true;
}

void MenuScene::onEnter() {
  BaseScene::onEnter();
  if (PlatformHandler::decodeSetting(1))
    PlatformHandler::setBannerAdVisible(false);
}
