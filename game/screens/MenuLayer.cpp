#include "game/screens/MenuLayer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Stage.h"
#include "engine/platform/ArrivingFiles.h"
#include "engine/platform/Log.h"
#include "engine/render/CachedNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/ToggleButton.h"
#include "game/data/GameData.h"
#include "game/framework/BasePanel.h"
#include "game/screens/ConfirmPanel.h"
#include "game/screens/HelpPanel.h"
#include "game/screens/MatchStart.h"
#include "game/screens/RecordsPanel.h"
#include "game/screens/ScreenNames.h"
#include "game/screens/SettingPanel.h"
#include "game/services/PlatformHandler.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/QXTextManager.h"
#include "game/services/QXToastManager.h"
#include "game/services/ResourceNames.h"
#include "game/services/TextDirection.h"
#include "game/widgets/GameLogic.h"

namespace {

std::string text(const char* key) {
  return QXTextManager::getInstance()->getStringByName(key);
}

// Space kept between the captions of neighbouring buttons of the bottom row.
constexpr float kCaptionSpacing = 24;
// Long enough to read a sentence of two lines.
constexpr float kNoticeSeconds = 4.0f;
constexpr float kLoadingSeconds = 2.0f;
constexpr const char* kArrivalCheck = "arrivals";

// Walks the whole subtree, since the captions sit at some depth inside the buttons. Visibility is
// not tested, so captions hidden at the moment are fitted as well.
void shrinkCaptions(engine::Node* node, float width) {
  if (auto* label = dynamic_cast<engine::Label*>(node))
    QXLabelUtils::shrinkToFit(label, {width, 0});
  for (engine::Node* child : node->children())
    shrinkCaptions(child, width);
}

// The lower edge of the lowest shown caption under node, in world points.
float lowestCaptionEdge(const engine::Node* node) {
  // The largest float stands for "no caption found". It never wins a minimum and is never below
  // the clearance, so a row without shown captions is not moved.
  float lowest = std::numeric_limits<float>::max();
  // A hidden node ends the search for its whole subtree, so a caption that is not on show cannot
  // push the row up.
  if (!node->isVisible())
    return lowest;
  if (const auto* label = dynamic_cast<const engine::Label*>(node))
    lowest = std::min(label->toWorld({0, 0}).y, label->toWorld({0, label->contentSize().height}).y);
  for (const engine::Node* child : node->children())
    lowest = std::min(lowest, lowestCaptionEdge(child));
  return lowest;
}

}  // namespace

MenuLayer* MenuLayer::create() {
  return engine::createAutoreleased(new MenuLayer());
}

MenuLayer::MenuLayer() {
  listenKeyBack = true;
}

bool MenuLayer::init() {
  if (!BaseLayer::init())
    return false;
  build();
  GameData::getInstance();
  return true;
}

void MenuLayer::layOutAgain() {
  // Nothing of the menu's own lasts beyond its buttons: it is made again at the new size (its
  // panels, children of the scene, lay themselves out).
  removeAllChildren();
  build();
}

void MenuLayer::build() {
  const engine::Size window = engine::Stage::instance().visibleSize();
  // Drawn once, at the frame's own pixels, and copied from then on.
  engine::CachedNode* backdrop = engine::CachedNode::create(window);
  addChild(backdrop);
  addTitle(backdrop, addWindowBackground(res::image::kMenuBg, backdrop));
  engine::ButtonMenu* menu = engine::ButtonMenu::create();
  addChild(menu);
  if (engine::MenuButton* play = QXButtonUtils::createScaleBtn(res::frame::kBtnPlay, "")) {
    play->setName(screen_names::kPlay);
    play->setCallback([this](engine::MenuButton* sender) { onStart(sender); });
    play->setPosition(0.5f * window.width, 0.56f * window.height);
    menu->addChild(play);
  }
  initBottomBtns();
}

void MenuLayer::addTitle(engine::Node* backdrop, const engine::Sprite* background) {
  engine::Sprite* title = engine::Sprite::fromFrame(res::frame::kMenuTitle);
  if (title == nullptr)
    return;
  const engine::Size window = engine::Stage::instance().visibleSize();
  // As if drawn on the background fitted to the window's height, where the art places it; the
  // background itself may have grown further to cover a wide window.
  const float natural = background != nullptr ? background->contentSize().height : 0;
  // Window height over the picture's natural height: a 720 high picture in a 1080 high window
  // scales the title by 1.5. With no background, or one of zero height, the title keeps its own
  // size.
  if (natural > 0)
    title->setScale(window.height / natural);
  title->setPosition(0.5f * window.width, kTitleHeightRate * window.height);
  backdrop->addChild(title);
}

void MenuLayer::initBottomBtns() {
  struct Entry {
    bool shown;
    const char* icon;
    const char* key;
    const char* name;
    void (MenuLayer::*handler)(engine::Node*);
  };
  const Entry entries[] = {
      {PlatformHandler::decodeSetting(4), res::frame::kIconRate, "str_rate", screen_names::kRate,
       &MenuLayer::onRate},
      {true, res::frame::kIconHelp, "str_help", screen_names::kHelp, &MenuLayer::onHelp},
      {true, res::frame::kIconRecords, "str_records", screen_names::kRecords,
       &MenuLayer::onRecords},
      {PlatformHandler::decodeSetting(2), res::frame::kIconPerson, "str_about",
       screen_names::kAbout, &MenuLayer::onAbout},
      {PlatformHandler::decodeSetting(3), res::frame::kIconMore, "str_more", screen_names::kMore,
       &MenuLayer::onMore},
  };
  std::vector<engine::MenuButton*> buttons;
  for (const Entry& entry : entries) {
    if (!entry.shown)
      continue;
    engine::MenuButton* button =
        GameLogic::createIconScaleBtn(res::frame::kIconBtnBg, entry.icon, text(entry.key));
    if (button == nullptr)
      continue;
    button->setName(entry.name);
    button->setCallback(
        [this, handler = entry.handler](engine::MenuButton* sender) { (this->*handler)(sender); });
    buttons.push_back(button);
  }
  engine::ToggleButton* sound = GameLogic::createSoundBtn(
      res::frame::kIconBtnBg, res::frame::kIconSoundOn, res::frame::kIconSoundOff,
      text("str_sound_on"), text("str_sound_off"));
  if (sound != nullptr) {
    sound->setName(screen_names::kSound);
    sound->setCallback([this](engine::MenuButton* sender) { onSound(sender); });
    sound->setSelectedIndex(QXSoundEngine::getInstance()->isSoundEnable() ? 0 : 1);
    buttons.insert(buttons.begin(), sound);
  }
  if (buttons.empty())
    return;
  const engine::Size window = engine::Stage::instance().visibleSize();
  const engine::Size button = buttons.front()->contentSize();
  const auto count = static_cast<float>(buttons.size());
  engine::ButtonMenu* row = engine::ButtonMenu::create();
  row->setName(screen_names::kBottomRow);
  for (engine::MenuButton* each : buttons)
    row->addChild(each);
  row->setPosition(0.5f * window.width, 0.8f * button.height);
  addChild(row);
  const float gap = (window.width - count * button.width) / (count + 1);
  // Right to left the row starts at the right, sound first, as phones mirror it.
  row->arrangeInRow(gap, readingRowOrder());
  shrinkCaptions(row, button.width + gap - kCaptionSpacing);
  // A phone's gesture bar and rounded corners cut what lies along the lower edge.
  const float clearance = kEdgeClearanceRate * window.height;
  const float lowest = lowestCaptionEdge(row);
  if (lowest < clearance)
    row->setPosition(row->position().x, row->position().y + clearance - lowest);
}

void MenuLayer::onLayerKeyBack() {
  BaseLayer::onLayerKeyBack();
  PlatformHandler::showExitView();
}

namespace {

// The sounds and the fonts of other languages are not needed to open anything.
bool panelsArrived() {
  return engine::ArrivingFiles::allArrivedBut({"sounds/", "fonts/"});
}

}  // namespace

void MenuLayer::whenArrived(void (MenuLayer::*open)()) {
  if (panelsArrived()) {
    (this->*open)();
    return;
  }
  if (waiting_ == nullptr) {
    QXToastManager::showToastWithPlist("page_loading", kLoadingSeconds);
    schedule(kArrivalCheck, [this](float /*elapsed*/) {
      if (!panelsArrived())
        return;
      unschedule(kArrivalCheck);
      const auto target = waiting_;
      waiting_ = nullptr;
      if (!BasePanel::isPanelShown())
        (this->*target)();
    });
  }
  waiting_ = open;
}

void MenuLayer::onStart(engine::Node* /*sender*/) {
  if (BasePanel::isPanelShown())
    return;
  playClick();
  whenArrived(&MenuLayer::openPlay);
}

void MenuLayer::openPlay() {
  GameData* data = GameData::getInstance();
  if (data->isExistIncompleteGame()) {
    // Offering to continue a string the board cannot read would start a new match instead.
    // The board starts from this same reading.
    std::string fault;
    if (!data->readIncompleteGame(fault)) {
      data->setAsideIncompleteGame(fault);
      QXToastManager::showToastWithPlist("notice_match_dropped", kNoticeSeconds);
    }
  }
  if (!data->isExistIncompleteGame()) {
    openSettingPanel();
    return;
  }
  askToContinue();
}

void MenuLayer::askToContinue() {
  ConfirmPanel* dialog = ConfirmPanel::create("str_continue", "str_renew");
  if (dialog == nullptr) {
    // The stored match stays; the next tap asks again.
    engine::Log::error("menu", "the continue question could not be made");
    return;
  }
  dialog->setMessage(text("str_continue_game"));
  // The back key leaves the stored match for later.
  dialog->setBackKeyCloses(true);
  // Without a match scene the stored match stays, to be offered again.
  dialog->setConfirmCallback([] { startMatch(); });
  // The stored match goes only when the new one starts (the setup's OK); closing the setup
  // leaves it to be continued.
  dialog->setCancelCallback([] { openSettingPanel(); });
  dialog->showPanel();
}

// Static, so that the question's callback can call it without holding the layer. It makes no check
// for a shown panel, since the question has not begun to close when its second button gets here.
void MenuLayer::openSettingPanel() {
  SettingPanel* panel = SettingPanel::create();
  if (panel == nullptr) {
    engine::Log::error("menu", "the player setup could not be made");
    return;
  }
  panel->showPanel();
}

void MenuLayer::onRate(engine::Node* /*sender*/) {
  playClick();
  PlatformHandler::rateGame();
}

void MenuLayer::onHelp(engine::Node* /*sender*/) {
  if (BasePanel::isPanelShown())
    return;
  playClick();
  whenArrived(&MenuLayer::openHelp);
}

void MenuLayer::openHelp() {
  HelpPanel* panel = HelpPanel::create();
  if (panel == nullptr) {
    engine::Log::error("menu", "the help could not be made");
    return;
  }
  panel->showPanel();
}

void MenuLayer::onRecords(engine::Node* /*sender*/) {
  if (BasePanel::isPanelShown())
    return;
  playClick();
  whenArrived(&MenuLayer::openRecords);
}

void MenuLayer::openRecords() {
  RecordsPanel* panel = RecordsPanel::create();
  if (panel == nullptr) {
    engine::Log::error("menu", "the records could not be made");
    return;
  }
  panel->showPanel();
}

void MenuLayer::onAbout(engine::Node* /*sender*/) {
  playClick();
  PlatformHandler::showAbout();
}

void MenuLayer::onMore(engine::Node* /*sender*/) {
  playClick();
  PlatformHandler::showMoreGame();
}

// The toggle has already moved on when this runs, so its index is the new choice: 1 turns the
// sound off, anything else turns it on. A sender that is not a toggle also turns it on.
void MenuLayer::onSound(engine::Node* sender) {
  playClick();
  const auto* toggle = dynamic_cast<const engine::ToggleButton*>(sender);
  QXSoundEngine::getInstance()->setSoundEnable(toggle == nullptr || toggle->selectedIndex() != 1);
}
