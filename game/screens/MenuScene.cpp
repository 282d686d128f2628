/*
 * Sets up the menu scene around a single MenuLayer, choosing the music and loading the common
 * sheet before init builds the layer.
 */
#include "game/screens/MenuScene.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/screens/MenuLayer.h"
#include "game/services/ResourceNames.h"

MenuScene* MenuScene::create() {
  return engine::createAutoreleased(new MenuScene());
}

MenuScene::MenuScene() {
  bgm = res::sound::kBgm;
  engine::SpriteFrameCache::instance().addSheet(res::sheet::kCommon);
}

// Only the background picture is dropped. The common sheet added by the constructor is
// deliberately not removed here.
MenuScene::~MenuScene() {
  engine::TextureCache::instance().remove(res::image::kMenuBg);
}

bool MenuScene::init() {
  if (!BaseScene::init())
    return false;
  return addLayer(MenuLayer::create(), "menu");
}

// Hides the banner on every entry, after the base class has done its own work.
void MenuScene::onEnter() {
  BaseScene::onEnter();
  setBannerVisible(false);
}
