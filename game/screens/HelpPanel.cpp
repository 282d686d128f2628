/*
 * Builds the paged rules panel and keeps the caption, the dots and the arrows in step with the
 * page on show. The constructor loads the pictures, then init() lays everything out as fractions
 * of the body's size. The arrow handlers only ask the pager to scroll; its turn listener then
 * calls onPageChanged, which refreshes caption, dots and arrows. A part whose picture is missing
 * is left out, so the handlers check their pointers for null.
 */
#include "game/screens/HelpPanel.h"

#include <cstdio>
#include <string>

#include "engine/core/Stage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "game/data/GameData.h"
#include "game/screens/ScreenNames.h"
#include "game/services/Palette.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/QXTextManager.h"
#include "game/services/QXTextureManager.h"
#include "game/services/ResourceNames.h"
#include "game/services/TextDirection.h"

namespace {

// The pattern must hold exactly one int conversion: "help_%d.png" with 2 gives "help_2.png". A
// result longer than 49 characters would be cut to fit.
std::string numbered(const char* pattern, int index) {
  char name[50];
  std::snprintf(name, sizeof name, pattern, index);
  return name;
}

std::string caption(int page) {
  return QXTextManager::getInstance()->getStringByName(numbered("help_tips_%d", page));
}

constexpr float kDotSpacing = 40;
constexpr float kDotHeightRate = 0.12f;

}  // namespace

HelpPanel* HelpPanel::create() {
  return engine::createAutoreleased(new HelpPanel());
}

// Loaded here because init() makes its sprites from these pictures. The destructor removes the
// same two, so an addition here needs its counterpart there.
HelpPanel::HelpPanel() {
  QXTextureManager::getInstance()->addTextureByPlistFile(res::sheet::kHelp, res::sheet::kHelpImage);
  QXTextureManager::getInstance()->addTextureByImgFile(res::image::kPanelBg);
}

HelpPanel::~HelpPanel() {
  QXTextureManager::getInstance()->removeTextureByPlistFile(res::sheet::kHelp,
                                                            res::sheet::kHelpImage);
  QXTextureManager::getInstance()->removeTextureByImgFile(res::image::kPanelBg);
}

bool HelpPanel::init() {
  if (!BasePanel::init())
    return false;
  engine::Node* body = addBody(engine::Sprite::fromFile(res::image::kPanelBg));
  // Without a body there is no size to lay anything out by: init() still succeeds, with the label,
  // the pager and both arrows left null.
  if (body == nullptr)
    return true;
  const engine::Size size = body->contentSize();
  engine::Node* inner = addInner(engine::Sprite::fromFrame(res::frame::kHelpInner), 0.46f);
  addTitle(QXTextManager::getInstance()->getStringByName("title_help"), 60, 0.92f);
  tipsLabel = QXLabelUtils::createLabelWithFontSizeAndColor(caption(0), 30, palette::kWhite, "");
  if (tipsLabel != nullptr) {
    tipsLabel->setName(screen_names::kCaption);
    tipsLabel->setAnchorPoint({0, 1});
    tipsLabel->setLineWidth(0.76f * size.width);
    alignToReadingSide(tipsLabel);
    tipsLabel->setPosition(0.12f * size.width, 0.82f * size.height);
    body->addChild(tipsLabel, 3);
    // Kept because showCaption shrinks the label itself; each page starts again from this size.
    captionFontSize = tipsLabel->style().fontSize;
    // Down to a little above the pictures' frame.
    const float bottom = inner != nullptr ? 0.46f * size.height + 0.5f * inner->contentSize().height
                                          : 0.5f * size.height;
    // The caption hangs from 0.82 of the height but its room is counted from 0.8, which leaves a
    // small gap above the frame. For a body 1000 high and a frame 500 high, bottom is 460 + 250 =
    // 710 and the room 90, so the caption ends at 730 or higher.
    captionRoom = {0.76f * size.width, 0.8f * size.height - bottom};
    // Needs captionFontSize and captionRoom, so it comes after both are set.
    showCaption(0);
  }
  if (inner != nullptr)
    addPages(body, inner);
  addButtons(body);
  addPageDots(body);
  // Comes after addButtons, which sets the two arrow pointers.
  showArrows(0);
  return true;
}

void HelpPanel::addPages(engine::Node* body, engine::Node* inner) {
  const engine::Size innerSize = inner->contentSize();
  const engine::Size bodySize = body->contentSize();
  pageView = engine::HorizontalPager::create({0.98f * innerSize.width, innerSize.height});
  if (pageView == nullptr)
    return;
  pageView->setName(screen_names::kPages);
  pageView->setRightToLeft(textsRunRightToLeft());
  // Centres the pager on the frame: 0.49 is half of its 0.98 width. With a body 1000 wide and a
  // frame 800 wide, the pager is 784 wide and starts at 500 - 392 = 108.
  pageView->setPosition(0.5f * bodySize.width - 0.49f * innerSize.width,
                        0.46f * bodySize.height - 0.5f * innerSize.height);
  body->addChild(pageView, 0);
  const engine::Size pageSize = pageView->contentSize();
  for (int i = 0; i < pageCount; ++i) {
    // A page is added even when its picture is missing, so page numbers still match the captions
    // and the dots.
    engine::Node* page = engine::Node::create();
    page->setContentSize(pageSize);
    if (engine::Sprite* picture = engine::Sprite::fromFrame(numbered("help_%d.png", i))) {
      picture->setPosition(0.5f * pageSize.width, 0.5f * pageSize.height);
      page->addChild(picture);
    }
    pageView->addPage(page);
  }
  pageView->setTurnListener(
      [this](engine::HorizontalPager* sender, int page) { onPageChanged(sender, page); });
  pageView->setCurrentPage(0);
}

void HelpPanel::addButtons(engine::Node* body) {
  const engine::Size size = body->contentSize();
  engine::ButtonMenu* menu = engine::ButtonMenu::create();
  body->addChild(menu, 2);
  struct Entry {
    const char* frame;
    const char* name;
    engine::Vec2 at;
    void (HelpPanel::*handler)(engine::Node*);
  };
  // Right to left the pages run the other way: the arrow on the right goes back.
  const bool mirrored = textsRunRightToLeft();
  // The names and handlers follow the action, not the side: right to left, the button named kLeft
  // stands at the right edge with the right-pointing picture and still goes back a page.
  const Entry back{mirrored ? res::frame::kHelpArrowRight : res::frame::kHelpArrowLeft,
                   screen_names::kLeft,
                   {mirrored ? 1.01f : -0.01f, 0.46f},
                   &HelpPanel::onLeft};
  const Entry on{mirrored ? res::frame::kHelpArrowLeft : res::frame::kHelpArrowRight,
                 screen_names::kRight,
                 {mirrored ? -0.01f : 1.01f, 0.46f},
                 &HelpPanel::onRight};
  const Entry entries[] = {
      {res::frame::kBtnClose,
       screen_names::kClose,
       {mirroredForReading(0.94f), 0.94f},
       &HelpPanel::onClose},
      back,
      on,
  };
  for (const Entry& entry : entries) {
    engine::MenuButton* button = QXButtonUtils::createScaleBtn(entry.frame, "");
    if (button == nullptr)
      continue;
    button->setName(entry.name);
    button->setPosition(entry.at.x * size.width, entry.at.y * size.height);
    button->setCallback(whileOpen(
        [this, handler = entry.handler](engine::Node* sender) { (this->*handler)(sender); }));
    menu->addChild(button);
    // The handler tells which button this is; the arrows are remembered for showArrows, the close
    // button is not.
    if (entry.handler == &HelpPanel::onLeft)
      backArrow = button;
    else if (entry.handler == &HelpPanel::onRight)
      onArrow = button;
  }
}

void HelpPanel::showArrows(int page) {
  if (backArrow != nullptr)
    backArrow->setVisible(page > 0);
  if (onArrow != nullptr)
    onArrow->setVisible(page < pageCount - 1);
}

// In the band under the pictures, centred, one dot per page in reading order.
void HelpPanel::addPageDots(engine::Node* body) {
  const engine::Size size = body->contentSize();
  const float direction = textsRunRightToLeft() ? -1.0f : 1.0f;
  for (int page = 0; page < pageCount; ++page) {
    engine::Sprite* dot = engine::Sprite::fromFrame(res::frame::kHelpDot);
    if (dot == nullptr)
      return;
    // Distance from the middle of the row, in dots: the four pages give -1.5, -0.5, 0.5 and 1.5,
    // so the dots stand at -60, -20, 20 and 60 from the centre. The direction flips the signs,
    // which puts page 0 rightmost in right-to-left reading.
    const float offset = static_cast<float>(page) - 0.5f * (pageCount - 1);
    dot->setPosition(0.5f * size.width + direction * offset * kDotSpacing,
                     kDotHeightRate * size.height);
    body->addChild(dot, 2);
    pageDots.push_back(dot);
  }
  markPageDot(0);
}

// Sets every dot anew, so the page shown before need not be known.
void HelpPanel::markPageDot(int page) {
  for (std::size_t i = 0; i < pageDots.size(); ++i)
    pageDots[i]->setSpriteFrame(static_cast<int>(i) == page ? res::frame::kHelpDotOn
                                                            : res::frame::kHelpDot);
}

// Both arguments are ignored; the page is read back from the pager, so the three parts agree on
// it.
void HelpPanel::onPageChanged(engine::Node* /*sender*/, int /*event*/) {
  if (pageView == nullptr)
    return;
  showCaption(pageView->currentPage());
  markPageDot(pageView->currentPage());
  showArrows(pageView->currentPage());
}

void HelpPanel::showCaption(int page) {
  if (tipsLabel == nullptr)
    return;
  // Undoes the shrinking for the previous caption. The loop below then takes off 5 percent at a
  // time, at most 12 times: a size of 30 can go down to about 16, and a text still too high after
  // that stays so.
  tipsLabel->setFontSize(captionFontSize);
  tipsLabel->setString(caption(page));
  // Small steps: with fewer characters a line the text may also need a line less.
  for (int step = 0; step < 12 && tipsLabel->contentSize().height > captionRoom.height; ++step)
    tipsLabel->setFontSize(tipsLabel->style().fontSize * 0.95f);
}

void HelpPanel::onLeft(engine::Node* /*sender*/) {
  playClick();
  // On the first page the tap only clicks. The caption is not touched here, since it follows
  // through the turn listener.
  if (pageView != nullptr && pageView->currentPage() >= 1)
    pageView->scrollToPage(pageView->currentPage() - 1);
}

void HelpPanel::onRight(engine::Node* /*sender*/) {
  playClick();
  if (pageView == nullptr)
    return;
  // A negative current page counts as page 0, so the next is 1. From page 3 of four, next is 4 and
  // nothing scrolls.
  const int next = pageView->currentPage() < 0 ? 1 : pageView->currentPage() + 1;
  if (next < static_cast<int>(pageView->pageCount()))
    pageView->scrollToPage(next);
}

void HelpPanel::onClose(engine::Node* /*sender*/) {
  if (!clickUnlessClosing())
    return;
  GameData* data = GameData::getInstance();
  // Only the first close writes the game data; once the flag is set, later closes skip the save.
  if (!data->getIsGuided()) {
    data->setIsGuided(true);
    data->saveData();
  }
  removePanel();
}

void HelpPanel::onKeyBackHandle() {
  // The back key takes the same way out as the button, flag included; onClose does not use its
  // sender, so null will do.
  onClose(nullptr);
}
