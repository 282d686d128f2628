/*
 * Builds the pause dialog and turns its three buttons into actions. init makes the frames, the
 * title and the buttons, then hands the buttons to arrangeButtons, which needs them all at once to
 * share out the row. Continue and restart run the callback the owner has set and then remove the
 * panel; home asks MatchLinks to replace the whole scene instead.
 */
#include "game/match/PausePanel.h"

#include <cstddef>
#include <vector>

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
#include "game/widgets/CaptionRow.h"

namespace {

constexpr float kCaptionSize = 34;
constexpr float kGapRate = 0.08f;
constexpr float kRowWidthRate = 0.94f;
constexpr float kCaptionGapEms = 0.6f;

engine::Label* captionOf(const engine::SpriteButton* button) {
  return dynamic_cast<engine::Label*>(button->childByTag(QXButtonUtils::kLabelTag));
}

// The buttons spread across the inner frame by their captions, so that a long word
// ("Recommencer", "Продолжить") keeps its size beside short ones instead of shrinking to the
// button's width; `menu` stands at the frame's centre.
void arrangeButtons(const std::vector<engine::SpriteButton*>& buttons, float rowWidth,
                    float controlGap) {
  // The full size is set on each caption before its width is read, so the fitting works with
  // unshrunk widths.
  const float fontSize = kCaptionSize * QXTextManager::getInstance()->getFontScaleRate();
  std::vector<caption_row::Column> columns;
  for (engine::SpriteButton* button : buttons) {
    engine::Label* caption = captionOf(button);
    if (caption != nullptr)
      caption->setFontSize(fontSize);
    // A button without a caption still gets a column, of caption width 0, so that columns, centres
    // and buttons share one index.
    columns.push_back(
        {caption != nullptr ? caption->contentSize().width : 0.0f, button->contentSize().width});
  }
  const caption_row::Fitting fitting =
      caption_row::fit(columns, rowWidth, {kCaptionGapEms * fontSize, controlGap});
  const bool mirrored = readingRowOrder() == engine::ButtonMenu::RowOrder::RightToLeft;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    engine::Label* caption = captionOf(buttons[i]);
    // The limit is a width: a caption 200 wide with a scale of 0.8 is shrunk to 160. At a scale of
    // 1 it keeps its size.
    if (caption != nullptr && fitting.captionScale < 1)
      QXLabelUtils::shrinkToFit(caption, {fitting.captionScale * columns[i].caption, 0});
    // The centres count from the row's left edge, while the menu stands at the middle. In a row
    // 600 wide, a centre at 150 becomes -150, or 150 when mirrored.
    const float x = fitting.centres[i] - rowWidth / 2;
    const engine::Size size = buttons[i]->contentSize();
    const engine::Vec2 anchor = buttons[i]->anchorPoint();
    // A position places the anchor point, not the centre, so the offset is added after mirroring.
    // A button 100 wide with its anchor at the left edge goes 50 left of its column's centre.
    buttons[i]->setPosition((mirrored ? -x : x) + (anchor.x - 0.5f) * size.width, 0);
  }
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
  const Choice choices[] = {
      {res::frame::kBtnContinue, "str_continue", &PausePanel::onContinue},
      {res::frame::kBtnRestart, "str_restart", &PausePanel::onRestart},
      {res::frame::kBtnHome, "str_home", &PausePanel::onHome},
  };
  std::vector<engine::SpriteButton*> buttons;
  for (const Choice& choice : choices) {
    engine::SpriteButton* button = QXButtonUtils::createScaleBtnWithLabel(
        choice.frame, texts->getStringByName(choice.textKey), kCaptionSize, palette::kWhite, 0,
        palette::kButtonOutline, {0.5f, -0.08f});
    if (button == nullptr)
      return false;
    // The handler is copied into the lambda because the table of choices is gone once init
    // returns.
    button->setCallback(
        [this, handler = choice.handler](engine::MenuButton* sender) { (this->*handler)(sender); });
    menu->addChild(button);
    buttons.push_back(button);
  }
  // Runs after the loop, since the fitting weighs every caption against the others. The row is
  // measured from the inner frame but the gap from the outer one.
  arrangeButtons(buttons, kRowWidthRate * innerSize.width, kGapRate * bodySize.width);
  return true;
}

void PausePanel::onContinue(engine::Node* /*sender*/) {
  if (!clickUnlessClosing())
    return;
  // Calling an empty std::function throws, so a panel without a callback simply closes.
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
  // The panel is not removed here: it goes with the replaced scene, and when no menu can be made
  // it stays open.
  MatchLinks::showMenu();
}

void PausePanel::onKeyBackHandle() {
  // onContinue ignores its sender, so null will do.
  onContinue(nullptr);
}
