/*
 * Puts a message on the running scene. Every overload ends in the showToast that takes a text and
 * a position: the short ones add the window centre, the key ones fetch the text first. Nothing is
 * stored here; a toast belongs to the scene it was added to.
 */
#include "game/services/QXToastManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "game/services/MessageToast.h"
#include "game/services/QXTextManager.h"

namespace {

// Measured at each call; a window of 960 by 640 gives (480, 320).
engine::Vec2 windowCentre() {
  const engine::Size window = engine::Stage::instance().visibleSize();
  return {window.width / 2, window.height / 2};
}

}  // namespace

void QXToastManager::showToast(std::string text, float duration) {
  showToast(std::move(text), windowCentre(), duration);
}

void QXToastManager::showToast(std::string text, engine::Vec2 position, float duration) {
  MessageToast* toast = MessageToast::create();
  if (!toast)
    return;
  toast->setData(std::move(text), duration);
  // Autoreleased: a toast that no scene takes is gone after the frame.
  engine::Scene* scene = engine::Stage::instance().runningScene();
  if (!scene)
    return;
  toast->setPosition(position);
  scene->addChild(toast, kToastZOrder);
}

void QXToastManager::showToastWithPlist(const std::string& key, float duration) {
  showToastWithPlist(key, windowCentre(), duration);
}

void QXToastManager::showToastWithPlist(const std::string& key, engine::Vec2 position,
                                        float duration) {
  showToast(QXTextManager::getInstance()->getStringByName(key), position, duration);
}
