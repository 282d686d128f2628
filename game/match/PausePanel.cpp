/*
 * Builds the pause dialog from nested nodes, body, inner frame and button row, and routes each
 * button to a handler. Continue and restart run the owner's callback and then close the panel,
 * while home hands over to MatchLinks. The callbacks are looked up at the tap, so they can be set
 * after create().
 */
#include "game/match/PausePanel.h"

#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "game/match/MatchLinks.h"
#include "game/services/Palette.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXTextManager.h"
#include "game/services/ResourceNames.h"
#include "game/services/TextDirection.h"

namespace {

constexpr float kCaptionSize = 34;
constexpr float kGapRate = 0.08f;

// A caption under its button may use most of the gap to the next one, so a long word
// ("Продолжить") keeps a readable size instead of shrinking to the button's width.
void widenCaption(engine::SpriteButton* button, float gap) {
  auto* caption = dynamic_cast<engine::Label*>(button->childByTag(QXButtonUtils::kLabelTag));
  if (caption == nullptr)
    return;
  // Back to the full size first, since the caption may already have been shrunk to the button's
  // width.
  caption->setFontSize(kCaptionSize * QXTextManager::getInstance()->getFontScaleRate());
  // With a body 500 wide the gap is 40, so a caption may be 32 wider than its button. Two centred
  // neighbours at that limit still stay 8 apart.
  QXLabelUtils::shrinkToFit(caption, {button->contentSize().width + 0.8f * gap, 0});
}

}  // namespace

PausePanel* PausePanel::create() {
  return engine::createAutoreleased(new PausePanel());
}

bool PausePanel::init() {
  if (!BasePanel::init())
    return false;
  engine::Node* body = addBody(engine::Sprite::fromFrame(res::frame::kDialogBg));
  if (body == nullptr)
    return false;
  const engine::Size bodySize = body->contentSize();

  engine::Node* inner = addInner(engine::Sprite::fromFrame(res::frame::kDialogInnerBg), 0.42f);
  if (inner == nullptr)
    return false;
  const engine::Size innerSize = inner->contentSize();

  QXTextManager* texts = QXTextManager::getInstance();
  engine::Label* title = QXLabelUtils::createLabelWithSizeColorAndOutline(
      texts->getStringByName("title_pause"), 60, palette::kPanelTitle, 4, palette::kWhite, "");
  // The dialog works without its title, so a missing one is skipped, while a missing frame, menu
  // or button fails the setup.
  if (title != nullptr) {
    title->setPosition(0.5f * bodySize.width, 0.82f * bodySize.height);
    body->addChild(title, 2);
  }

  engine::ButtonMenu* menu = engine::ButtonMenu::create();
  if (menu == nullptr)
    return false;
  menu->setPosition(0.5f * innerSize.width, 0.56f * innerSize.height);
  inner->addChild(menu);
  struct Choice {
    const char* frame;
    const char* textKey;
    void (PausePanel::*handler)(engine::Node*);
  };
  // Listed in reading order; readingRowOrder() decides how the row lays them out.
  const Choice choices[] = {
      {res::frame::kBtnContinue, "str_continue", &PausePanel::onContinue},
      {res::frame::kBtnRestart, "str_restart", &PausePanel::onRestart},
      {res::frame::kBtnHome, "str_home", &PausePanel::onHome},
  };
  for (const Choice& choice : choices) {
    engine::SpriteButton* button = QXButtonUtils::createScaleBtnWithLabel(
        choice.frame, texts->getStringByName(choice.textKey), kCaptionSize, palette::kWhite, 0,
        palette::kButtonOutline, {0.5f, -0.08f});
    if (button == nullptr)
      return false;
    widenCaption(button, kGapRate * bodySize.width);
    // The handler is copied into the lambda because the choices array is gone once init() returns.
    button->setCallback(
        [this, handler = choice.handler](engine::MenuButton* sender) { (this->*handler)(sender); });
    menu->addChild(button);
  }
  menu->arrangeInRow(kGapRate * bodySize.width, readingRowOrder());
  return true;
}

void PausePanel::onContinue(engine::Node* /*sender*/) {
  if (!clickUnlessClosing())
    return;
  // Runs while the panel is still in place; an unset callback just closes it.
  if (continueCallback)
    continueCallback();
  removePanel();
}

void PausePanel::onRestart(engine::Node* /*sender*/) {
  if (!clickUnlessClosing())
    return;
  if (restartCallback)
    restartCallback();
  removePanel();
}

void PausePanel::onHome(engine::Node* /*sender*/) {
  if (!clickUnlessClosing())
    return;
  // Nothing here removes the panel, so it stays open when no menu could be made.
  MatchLinks::showMenu();
}

void PausePanel::onKeyBackHandle() {
  // The back key acts as a tap on continue; the handler ignores its sender, so null will do.
  onContinue(nullptr);
}
