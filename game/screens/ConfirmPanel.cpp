/*
 * Builds a dialog with a message and two buttons and runs the callback that belongs to the answer.
 * The button texts are fixed at creation by their keys, while the message comes later through
 * setMessage. Both buttons and the back key end in answer, which stops if clickUnlessClosing
 * refuses, and otherwise runs the callback first and removes the panel last.
 */
#include "game/screens/ConfirmPanel.h"

#include "engine/core/Stage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "game/screens/ScreenNames.h"
#include "game/services/Palette.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXTextManager.h"
#include "game/services/ResourceNames.h"
#include "game/services/TextDirection.h"

namespace {}  // namespace

ConfirmPanel* ConfirmPanel::create(std::string confirmKey, std::string cancelKey) {
  auto* panel = new ConfirmPanel();
  // Failure releases the panel here and success hands it to autorelease, so the caller gets either
  // null or a panel it need not release itself.
  if (!panel->initPanel(std::move(confirmKey), std::move(cancelKey))) {
    panel->release();
    return nullptr;
  }
  panel->autorelease();
  return panel;
}

bool ConfirmPanel::initPanel(std::string confirmKey, std::string cancelKey) {
  if (!BasePanel::init())
    return false;
  engine::Node* body = addBody(engine::Sprite::fromFrame(res::frame::kDialogBg));
  // Without a body the panel still counts as made, so create returns it, but with no message or
  // buttons.
  if (body == nullptr)
    return true;
  const engine::Size size = body->contentSize();
  addInner(engine::Sprite::fromFrame(res::frame::kDialogInnerBg), 0.6f);
  messageLabel =
      QXLabelUtils::createLabelWithFontSizeAndColor("", 0.06f * size.width, palette::kWhite, "");
  if (messageLabel != nullptr) {
    messageLabel->setName(screen_names::kMessage);
    messageLabel->setLineWidth(0.8f * size.width);
    alignToReadingSide(messageLabel);
    messageLabel->setPosition(0.5f * size.width, 0.6f * size.height);
    body->addChild(messageLabel);
  }
  engine::ButtonMenu* menu = engine::ButtonMenu::create();
  menu->setPosition(0.5f * size.width, 0.2f * size.height);
  body->addChild(menu);
  QXTextManager* texts = QXTextManager::getInstance();
  // The key is a reference to a parameter of initPanel, so a Choice must not outlive this call.
  // The button callback therefore captures only the handler, by value.
  struct Choice {
    const std::string& key;
    const char* name;
    void (ConfirmPanel::*handler)(engine::Node*);
  };
  for (const Choice& choice : {Choice{confirmKey, screen_names::kConfirm, &ConfirmPanel::onConfirm},
                               Choice{cancelKey, screen_names::kCancel, &ConfirmPanel::onCancel}}) {
    engine::MenuButton* button = QXButtonUtils::createScaleBtnWithLabel(
        res::frame::kBtnCommon, texts->getStringByName(choice.key), 38, palette::kWhite,
        palette::kButtonOutlineSize, palette::kButtonOutline, {0.5f, 0.5f});
    if (button == nullptr)
      continue;
    button->setName(choice.name);
    button->setCallback(whileOpen(
        [this, handler = choice.handler](engine::Node* sender) { (this->*handler)(sender); }));
    menu->addChild(button);
  }
  menu->arrangeInRow(0.08f * size.width, readingRowOrder());
  return true;
}

void ConfirmPanel::setMessage(const std::string& text) {
  if (messageLabel != nullptr)
    messageLabel->setString(text);
}

void ConfirmPanel::onConfirm(engine::Node* /*sender*/) {
  answer(confirmCallback);
}

void ConfirmPanel::onCancel(engine::Node* /*sender*/) {
  answer(cancelCallback);
}

void ConfirmPanel::answer(const std::function<void()>& callback) {
  if (!clickUnlessClosing())
    return;
  // The callback may replace the scene, which would otherwise free the panel under us.
  engine::Handle<ConfirmPanel> keep(this);
  if (callback) {
    // A copy is run because the callback may replace or clear the member that `callback` refers to
    // while it is still running.
    std::function<void()> run = callback;
    run();
  }
  removePanel();
}

void ConfirmPanel::onKeyBackHandle() {
  // The empty function closes the panel without running either callback; when backKeyCloses is
  // off, the back key counts as cancel.
  if (backKeyCloses)
    answer({});
  else
    onCancel(nullptr);
}
