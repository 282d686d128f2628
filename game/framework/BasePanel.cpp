/*
 * Runs a modal panel from its opening to its removal. Showing adds it to the running scene and
 * grows its body; removing sets a one-way closing flag, shrinks the body, runs the remove callback
 * and detaches the panel. The flag links the parts: button guards and the search for an open panel
 * both consult it, while the search for any panel ignores it. The body has to be added before
 * inner nodes or a title, which are placed by its size.
 */
#include "game/framework/BasePanel.h"

#include "engine/actions/CallBack.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"
#include "game/services/Palette.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/ResourceNames.h"

namespace {}  // namespace

bool BasePanel::init() {
  if (!Node::init())
    return false;
  backdrop = engine::ColorLayer::create({0, 0, 0, 180}, engine::Stage::instance().visibleSize());
  if (backdrop == nullptr)
    return false;
  addChild(backdrop);
  setTag(panelTag);
  return true;
}

void BasePanel::onEnter() {
  Node::onEnter();
  swallower = engine::TouchListener::create();
  swallower->setSwallowTouches(true);
  // Accepting each touch at its start is what lets the listener swallow it, so it does not reach
  // the buttons beneath the panel.
  swallower->onBegan = [](const engine::Touch&, const engine::TouchEvent&) { return true; };
  engine::Stage::instance().eventDispatcher().addTouchListener(swallower.get(), this);
}

void BasePanel::onExit() {
  engine::Stage::instance().eventDispatcher().removeListenersOf(this);
  swallower.reset();
  Node::onExit();
}

void BasePanel::onKeyBackHandle() {
  removePanel();
}

// Only size and position change, not the body's scale, so a resize in the middle of the opening or
// closing animation does not disturb it.
void BasePanel::layOutAgain() {
  const engine::Size window = engine::Stage::instance().visibleSize();
  if (backdrop != nullptr)
    backdrop->setContentSize(window);
  if (panelBg != nullptr)
    panelBg->setPosition(0.5f * window.width, 0.5f * window.height);
}

bool BasePanel::showPanel() {
  engine::Scene* scene = engine::Stage::instance().runningScene();
  if (scene == nullptr || parent() != nullptr) {
    engine::Log::warn("panel", scene == nullptr ? "no running scene to show a panel in"
                                                : "the panel is shown already");
    return false;
  }
  scene->addChild(this, panelZOrder);
  if (panelBg != nullptr) {
    // The body has to start small for the growth to be seen. It ends at scale 1 whatever scale it
    // had before, so a body cannot keep a scale of its own.
    panelBg->setScale(closedScale);
    panelBg->runAction(engine::ScaleTo::create(animationSeconds, 1.0f));
  }
  return true;
}

void BasePanel::removePanel() {
  if (closing)
    return;
  // Set before the animation starts, so a second back key or button press during the 0.15 s cannot
  // start another closing and run the callback twice.
  closing = true;
  if (!isRunning()) {
    // Its scene has gone (a callback replaced it): the panel goes too, without its callback.
    removeFromParent();
    return;
  }
  if (panelBg == nullptr) {
    // Nothing to shrink; staying would leave an invisible panel swallowing every touch.
    finishClosing();
    return;
  }
  // The opening growth may still be running; left alone, it would set the same scale as the
  // shrinking.
  panelBg->stopAllActions();
  panelBg->runAction(
      engine::Sequence::create({engine::ScaleTo::create(animationSeconds, closedScale),
                                engine::CallBack::create([this] { finishClosing(); })}));
}

void BasePanel::finishClosing() {
  // The callback may replace the scene or drop the last other reference to the panel.
  engine::Handle<BasePanel> keep(this);
  if (removeCallback) {
    // A copy is run because the callback may itself set another remove callback, which would
    // destroy the function while it is executing.
    std::function<void()> callback = removeCallback;
    callback();
  }
  // The panel leaves only after the callback, so during it hasPanel() is still true for the
  // panel's scene, and a handler that checks it there opens nothing.
  removeFromParent();
}

engine::Node* BasePanel::addBody(engine::Node* body) {
  if (body == nullptr)
    return nullptr;
  const engine::Size window = engine::Stage::instance().visibleSize();
  body->setPosition(0.5f * window.width, 0.5f * window.height);
  addChild(body);
  panelBg = body;
  return body;
}

engine::Node* BasePanel::addInner(engine::Node* inner, float heightRate) {
  if (inner == nullptr || panelBg == nullptr)
    return nullptr;
  const engine::Size size = panelBg->contentSize();
  // The position is in the body's own coordinates: a rate of 0.9 in a body 600 high puts the node
  // at 540.
  inner->setPosition(0.5f * size.width, heightRate * size.height);
  panelBg->addChild(inner);
  return inner;
}

engine::Label* BasePanel::addTitle(const std::string& text, float fontSize, float heightRate) {
  if (panelBg == nullptr)
    return nullptr;
  engine::Label* title = QXLabelUtils::createLabelWithSizeColorAndOutline(
      text, fontSize, palette::kPanelTitle, 4, palette::kWhite, "");
  if (title == nullptr)
    return nullptr;
  const engine::Size size = panelBg->contentSize();
  QXLabelUtils::shrinkToFit(title, {0.76f * size.width, 0});
  title->setPosition(0.5f * size.width, heightRate * size.height);
  panelBg->addChild(title, 2);
  return title;
}

bool BasePanel::clickUnlessClosing() {
  if (closing)
    return false;
  playClick();
  return true;
}

// The flag is tested when the button is pressed, not when the callback is made. No click is played
// here, unlike in clickUnlessClosing().
engine::MenuButton::Callback BasePanel::whileOpen(
    std::function<void(engine::Node* sender)> handler) {
  return [this, handler = std::move(handler)](engine::MenuButton* sender) {
    if (!closing)
      handler(sender);
  };
}

BasePanel* BasePanel::findOpenPanel(const engine::Node* scene) {
  if (scene == nullptr)
    return nullptr;
  for (engine::Node* child : scene->children()) {
    if (child->tag() != panelTag)
      continue;
    // The tag is only a number that another node could carry too, so the type is checked as well.
    // A closing panel is passed over and the search goes on to the next child.
    auto* panel = dynamic_cast<BasePanel*>(child);
    if (panel != nullptr && !panel->isClosing())
      return panel;
  }
  return nullptr;
}

// Closing panels count here. The back key relies on that difference: when no panel is open but one
// is still shrinking, the key press is dropped.
bool BasePanel::hasPanel(const engine::Node* scene) {
  if (scene == nullptr)
    return false;
  for (engine::Node* child : scene->children()) {
    if (child->tag() == panelTag && dynamic_cast<BasePanel*>(child) != nullptr)
      return true;
  }
  return false;
}

bool BasePanel::isPanelShown() {
  return hasPanel(engine::Stage::instance().runningScene());
}
