/*
 * Routes the back key for a screen and fits its background picture to the window. A layer that
 * asks for the key gets a listener on entering the scene and loses it on leaving. On release of
 * the key an open panel comes first, a closing one absorbs it, and only a scene without panels
 * lets it reach the layer's own handler.
 */
#include "game/framework/BaseLayer.h"

#include <algorithm>

#include "engine/core/KeyListener.h"
#include "engine/core/Stage.h"
#include "game/framework/BasePanel.h"

bool BaseLayer::init() {
  return Layer::init();
}

void BaseLayer::onEnter() {
  Layer::onEnter();
  // The flag is read only on entering; a change made later counts from the next entry.
  if (!listenKeyBack)
    return;
  engine::KeyListener* listener = engine::KeyListener::create();
  listener->onReleased = [this](int keyCode, const engine::KeyEvent& event) {
    onKeyReleasedHandle(keyCode, event);
  };
  engine::Stage::instance().eventDispatcher().addKeyListener(listener, this);
}

void BaseLayer::onExit() {
  engine::Stage::instance().eventDispatcher().removeListenersOf(this);
  Layer::onExit();
}

void BaseLayer::onKeyReleasedHandle(int keyCode, const engine::KeyEvent& /*event*/) {
  if (keyCode != engine::keys::kBack)
    return;
  const engine::Scene* scene = engine::Stage::instance().runningScene();
  if (BasePanel* panel = BasePanel::findOpenPanel(scene)) {
    panel->onKeyBackHandle();
    return;
  }
  // A panel that is shrinking away still covers the screen: the key is not for the layer.
  if (BasePanel::hasPanel(scene))
    return;
  onLayerKeyBack();
}

engine::Sprite* BaseLayer::addWindowBackground(const char* imageFile, engine::Node* parent) {
  engine::Sprite* background = engine::Sprite::fromFile(imageFile);
  if (background == nullptr)
    return nullptr;
  fitWindowBackground(background);
  parent->addChild(background);
  return background;
}

void BaseLayer::fitWindowBackground(engine::Sprite* background) {
  if (background == nullptr)
    return;
  const engine::Size window = engine::Stage::instance().visibleSize();
  const engine::Size natural = background->contentSize();
  // The larger ratio covers both directions. An 800 by 1000 picture in a 1000 by 2000 window has
  // ratios 1.25 and 2; scale 2 makes it 1600 by 2000, cut at the sides. An empty picture is
  // skipped to avoid dividing by zero.
  if (natural.width > 0 && natural.height > 0)
    background->setScale(std::max(window.height / natural.height, window.width / natural.width));
  background->setPosition(0.5f * window.width, 0.5f * window.height);
}

BaseLayer* BaseLayer::findScreenLayer(const engine::Node* scene) {
  if (scene == nullptr)
    return nullptr;
  for (engine::Node* child : scene->children()) {
    if (auto* layer = dynamic_cast<BaseLayer*>(child))
      return layer;
  }
  return nullptr;
}
