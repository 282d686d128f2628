/*
 * Builds the match setup from the stored settings and writes the player's choices back. init lays
 * out the frame, then the seat toggles and the row of options, each set to what GameData holds.
 * Seat choices live only in the toggles until onOk copies them to GameData by tag, drops the
 * unfinished match and starts a new one. The option handlers write to GameData and save on each
 * change, so they do not depend on OK. Taps are ignored once the panel is closing. Layout works in
 * fractions of the parent's size, with points converted between the inner frame and the button
 * menu.
 */
#include "game/screens/SettingPanel.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Stage.h"
#include "engine/platform/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "game/data/GameData.h"
#include "game/rules/BoardDefs.h"
#include "game/screens/LevelChoice.h"
#include "game/screens/MatchStart.h"
#include "game/screens/ScreenNames.h"
#include "game/services/Palette.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/QXTextManager.h"
#include "game/services/QXTextureManager.h"
#include "game/services/QXToastManager.h"
#include "game/services/ResourceNames.h"
#include "game/services/TextDirection.h"
#include "game/widgets/CaptionRow.h"

namespace {

constexpr engine::Rgba kNoneOutline{96, 96, 96, 255};
constexpr engine::Rgba kSwitchText{251, 255, 152, 255};
constexpr engine::Rgba kSwitchOutline{176, 52, 0, 255};
constexpr float kToastSeconds = 4.0f;
// The row of check boxes and the level choice, its captions over it.
constexpr float kOptionCaptionSize = 34;
// Heights in the inner frame, measured from its bottom edge: the captions at 0.15 of its height,
// their controls below them at 0.05.
constexpr float kCaptionRowRate = 0.15f;
constexpr float kControlRowRate = 0.05f;
// Left free at each end of the row, so the columns share 0.94 of the inner frame's width.
constexpr float kRowMarginRate = 0.03f;
// Between two captions more than a word's space, so that two of two words each do not read as
// one line of four (Arabic has no capitals to start each).
constexpr float kCaptionGapEms = 0.6f;
// A fraction of the inner frame's width, unlike the caption gap, which grows with the font.
constexpr float kControlGapRate = 0.04f;

// The outlines of the seat captions: each seat's colour, dark enough that the white letters
// read at 4.5:1 or more.
constexpr engine::Rgba kSeatColours[kSeatCount] = {
    {140, 35, 35, 255}, {140, 92, 0, 255},  {140, 56, 0, 255},
    {24, 97, 9, 255},   {90, 42, 140, 255}, {0, 82, 140, 255},
};
// Where each seat's toggle sits on the seat grid, as fractions of its size from its lower left.
constexpr engine::Vec2 kSeatPlaces[kSeatCount] = {
    {0.50f, 0.16f}, {0.83f, 0.33f}, {0.83f, 0.73f}, {0.50f, 0.88f}, {0.17f, 0.73f}, {0.17f, 0.33f},
};

std::string text(const char* key) {
  return QXTextManager::getInstance()->getStringByName(key);
}

void playSound(const char* file) {
  QXSoundEngine::getInstance()->playEffect(file);
}

// An avatar button with its caption across its lower part.
engine::MenuButton* seatButton(const char* frame, const std::string& caption,
                               engine::Rgba outline) {
  // The button's own size sets the caption: on a picture 200 wide the font is 60, the text may
  // take up to 192 and it is centred at x = 100. A missing label still leaves a usable button.
  engine::MenuButton* button = QXButtonUtils::createScaleBtn(frame, "");
  if (button == nullptr)
    return nullptr;
  const engine::Size size = button->contentSize();
  if (engine::Label* label = QXLabelUtils::createLabelWithSizeColorAndOutline(
          caption, 0.3f * size.width, palette::kWhite, 4, outline, "")) {
    QXLabelUtils::shrinkToFit(label, {0.96f * size.width, 0});
    label->setPosition(0.5f * size.width, 0.1f * size.height);
    button->addChild(label);
  }
  return button;
}

}  // namespace

SettingPanel* SettingPanel::create() {
  return engine::createAutoreleased(new SettingPanel());
}

// The sheet and the two frames are loaded here, before init makes sprites from them; the
// destructor releases the same three, so a picture added to one list belongs in the other too.
SettingPanel::SettingPanel() {
  QXTextureManager* textures = QXTextureManager::getInstance();
  textures->addTextureByPlistFile(res::sheet::kSetting, res::sheet::kSettingImage);
  textures->addTextureByImgFile(res::image::kPanelBg);
  textures->addTextureByImgFile(res::image::kPanelInnerBg);
}

SettingPanel::~SettingPanel() {
  QXTextureManager* textures = QXTextureManager::getInstance();
  textures->removeTextureByPlistFile(res::sheet::kSetting, res::sheet::kSettingImage);
  textures->removeTextureByImgFile(res::image::kPanelBg);
  textures->removeTextureByImgFile(res::image::kPanelInnerBg);
  playerToggles.clear();
}

int SettingPanel::stateForPlayerType(int type) {
  if (type == PT_HUMAN)
    return stateHuman;
  if (type == PT_COMPUTER)
    return stateComputer;
  return stateNone;
}

// The inverse of stateForPlayerType for the three known states; any other state becomes an empty
// seat.
int SettingPanel::playerTypeForState(int state) {
  if (state == stateHuman)
    return PT_HUMAN;
  if (state == stateComputer)
    return PT_COMPUTER;
  return PT_NONE;
}

// Fails only when the base panel fails. Without the body picture it still returns true, with no
// controls built.
bool SettingPanel::init() {
  if (!BasePanel::init())
    return false;
  engine::Node* body = addBody(engine::Sprite::fromFile(res::image::kPanelBg));
  if (body == nullptr)
    return true;
  const engine::Size size = body->contentSize();
  engine::Node* inner = addInner(engine::Sprite::fromFile(res::image::kPanelInnerBg), 0.525f);
  addTitle(text("title_setting"), 0.09f * size.width, 0.93f);
  engine::ButtonMenu* menu = engine::ButtonMenu::create();
  body->addChild(menu);
  if (engine::MenuButton* close = QXButtonUtils::createScaleBtn(res::frame::kBtnClose, "")) {
    close->setName(screen_names::kClose);
    close->setPosition(mirroredForReading(0.92f) * size.width, 0.95f * size.height);
    close->setCallback(whileOpen([this](engine::Node* sender) { onClose(sender); }));
    menu->addChild(close);
  }
  if (engine::MenuButton* ok = QXButtonUtils::createScaleBtnWithLabel(
          res::frame::kBtnCommon, text("str_ok"), 38, palette::kWhite, palette::kButtonOutlineSize,
          palette::kButtonOutline, {0.5f, 0.5f})) {
    ok->setName(screen_names::kOk);
    ok->setPosition(0.5f * size.width, 0.1f * size.height);
    ok->setCallback(whileOpen([this](engine::Node* sender) { onOk(sender); }));
    menu->addChild(ok);
  }
  // The title, close and OK are already in place here, so a panel without its inner frame can
  // still be closed. It has no seat toggles, so OK counts no players and refuses to start.
  if (inner == nullptr)
    return true;
  const engine::Size innerSize = inner->contentSize();
  if (engine::Label* hint = QXLabelUtils::createLabelWithFontSizeAndColor(
          text("setting_tips"), 0.05f * size.width, palette::kWhite, "")) {
    // From the margin at 0.03 the hint may take 0.94 of the width, so it ends by 0.97: on a frame
    // 600 wide it runs from 18 to 582 at most, or the other way round when mirrored.
    QXLabelUtils::shrinkToFit(hint, {0.94f * innerSize.width, 0});
    // The line starts on the reading side of the inner frame.
    const bool mirrored = textsRunRightToLeft();
    hint->setAnchorPoint({mirrored ? 1.0f : 0.0f, 0.5f});
    hint->setPosition((mirrored ? 0.97f : 0.03f) * innerSize.width, 0.94f * innerSize.height);
    inner->addChild(hint);
  }
  if (engine::Sprite* grid = engine::Sprite::fromFrame(res::frame::kSettingGrid)) {
    grid->setPosition(0.5f * innerSize.width, 0.55f * innerSize.height);
    inner->addChild(grid);
    // The grid is a child of the inner frame but the toggles go into the body's menu, so its
    // centre passes through world coordinates into the body's. This fits the menu's children as
    // long as the menu keeps the body's origin and scale, as close and OK also assume.
    const engine::Vec2 centre = body->toLocal(inner->toWorld(grid->position()));
    addSeatToggles(menu, centre, grid->contentSize());
  }
  addOptionRow(menu, inner);
  return true;
}

void SettingPanel::addSeatToggles(engine::Node* menu, engine::Vec2 gridCentre,
                                  engine::Size gridSize) {
  const std::string human = text("str_player");
  const std::string computer = text("str_ai");
  const std::string none = text("str_none");
  GameData* data = GameData::getInstance();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // The order must match stateHuman, stateComputer and stateNone (0, 1, 2), because the toggle's
    // selected index is read as one of these.
    engine::MenuButton* states[] = {
        seatButton(res::frame::kHumanAvatar[seat], human, kSeatColours[seat]),
        seatButton(res::frame::kComputerAvatar[seat], computer, kSeatColours[seat]),
        seatButton(res::frame::kPlayerNone, none, kNoneOutline),
    };
    engine::ToggleButton* toggle =
        states[0] && states[1] && states[2]
            ? engine::ToggleButton::create({states[0], states[1], states[2]})
            : nullptr;
    // One missing picture is enough to drop the whole seat. It is then absent from playerToggles,
    // so it does not count as playing and onOk leaves its stored type as it was.
    if (toggle == nullptr) {
      engine::Log::error("setting", "seat %d has no toggle; its pictures are missing", seat);
      continue;
    }
    // onOk finds the seat by this tag. The position in playerToggles would not do, since a skipped
    // seat shifts the ones after it.
    toggle->setTag(seat);
    toggle->setName(screen_names::kSeatPrefix + std::to_string(seat));
    toggle->setCallback(whileOpen([this](engine::Node* sender) { onChoosePlayer(sender); }));
    const engine::Vec2 place = kSeatPlaces[seat];
    // Moves from the grid's centre to its lower left corner, then along by the seat's fractions.
    // With a 600 by 500 grid centred at (400, 500), seat 0 at (0.50, 0.16) lands on (400, 330).
    toggle->setPosition(gridCentre.x - 0.5f * gridSize.width + place.x * gridSize.width,
                        gridCentre.y - 0.5f * gridSize.height + place.y * gridSize.height);
    menu->addChild(toggle);
    toggle->setSelectedIndex(stateForPlayerType(data->getPlayerType(seat)));
    playerToggles.pushBack(toggle);
  }
}

void SettingPanel::addOptionRow(engine::Node* menu, engine::Node* inner) {
  GameData* data = GameData::getInstance();
  // One row ties a switch's caption and node name to its stored value and its handler, so the loop
  // below treats all switches alike.
  struct Switch {
    const char* key;
    const char* name;
    bool selected;
    void (SettingPanel::*handler)(engine::Node*, engine::TickBoxEvent);
  };
  const Switch switches[] = {
      {"str_jump_tips", screen_names::kCheckTips, data->getAllowTips(), &SettingPanel::onCheckTips},
      {"str_track_tips", screen_names::kCheckTrack, data->getAllowTrack(),
       &SettingPanel::onCheckTrack},
      {"str_anti_spoil", screen_names::kCheckAntiSpoil, data->getAntiSpoil(),
       &SettingPanel::onCheckAntiSpoil},
  };
  const engine::TickBoxImages images{res::frame::kIconCheckBg, res::frame::kIconCheckBg,
                                     res::frame::kIconCheck, res::frame::kIconCheck,
                                     res::frame::kIconCheck};
  std::vector<OptionColumn> columns;
  for (const Switch& each : switches) {
    engine::TickBox* box = engine::TickBox::create(images);
    if (box != nullptr) {
      box->setName(each.name);
      // Set before the listener is attached, so showing the stored value cannot run a handler,
      // which would play a sound and save.
      box->setSelected(each.selected);
      // The handler is captured by value because the table is local to this method, while the
      // listener lives on with the box.
      box->setListener(
          [this, handler = each.handler](engine::TickBox* sender, engine::TickBoxEvent event) {
            if (!isClosing())
              (this->*handler)(sender, event);
          });
      inner->addChild(box);
    }
    // A column is added even when the box is null, so that its caption still gets a place in the
    // row.
    columns.push_back({optionCaption(inner, each.key), box, false});
  }
  engine::ToggleButton* choice = level_choice::create(data->getComputerLevel());
  if (choice != nullptr) {
    choice->setName(screen_names::kLevel);
    choice->setCallback(whileOpen([this](engine::Node* sender) { onChooseLevel(sender); }));
    // The toggle lives in the body's button menu, like the seats.
    menu->addChild(choice);
  }
  columns.push_back({optionCaption(inner, "str_ai_level"), choice, true});
  placeOptionRow(columns, menu, inner);
}

engine::Label* SettingPanel::optionCaption(engine::Node* inner, const char* key) {
  engine::Label* caption = QXLabelUtils::createLabelWithSizeColorAndOutline(
      text(key), kOptionCaptionSize, kSwitchText, 2, kSwitchOutline, "");
  if (caption != nullptr)
    inner->addChild(caption);
  return caption;
}

// Measures the columns, lets caption_row::fit choose their centres and a common caption scale,
// then places each caption and control on the same x.
void SettingPanel::placeOptionRow(const std::vector<OptionColumn>& columns, engine::Node* menu,
                                  engine::Node* inner) {
  const engine::Size size = inner->contentSize();
  // The width as drawn, with any scaling already applied; fabs keeps it positive for a flipped
  // node, and a missing node takes no width.
  const auto widthOf = [](const engine::Node* node) {
    return node == nullptr ? 0.0f : node->contentSize().width * std::fabs(node->scaleX());
  };
  std::vector<caption_row::Column> widths;
  for (const OptionColumn& column : columns)
    widths.push_back({widthOf(column.caption), widthOf(column.control)});
  // The size of one em for the caption gap: at a font scale of 1 it is 34, which makes the gap
  // 20.4.
  const float fontSize = kOptionCaptionSize * QXTextManager::getInstance()->getFontScaleRate();
  const caption_row::Fitting fitting =
      caption_row::fit(widths, (1 - 2 * kRowMarginRate) * size.width,
                       {kCaptionGapEms * fontSize, kControlGapRate * size.width});
  // The row reads from the reading side.
  const bool mirrored = textsRunRightToLeft();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // The centres are counted from the row's start, so the margin is added first. On a frame 1000
    // wide a centre of 100 gives 130, or 870 when mirrored.
    const float along = kRowMarginRate * size.width + fitting.centres[i];
    const float x = mirrored ? size.width - along : along;
    if (engine::Label* caption = columns[i].caption) {
      // The target comes from the width measured before fitting: a caption 200 wide at a scale of
      // 0.8 is shrunk to 160.
      if (fitting.captionScale < 1)
        QXLabelUtils::shrinkToFit(caption, {fitting.captionScale * widths[i].caption, 0});
      caption->setPosition(x, kCaptionRowRate * size.height);
    }
    engine::Node* control = columns[i].control;
    if (control == nullptr)
      continue;
    const engine::Vec2 at{x, kControlRowRate * size.height};
    // A control in the menu needs the point in the menu's coordinates; the others are children of
    // the inner frame and take it as it is.
    control->setPosition(columns[i].inMenu ? menu->toLocal(inner->toWorld(at)) : at);
  }
}

// Counts what the toggles show now, not what GameData holds, so changes not yet confirmed are
// included.
int SettingPanel::countPlayingSeats() const {
  int playing = 0;
  for (const engine::ToggleButton* toggle : playerToggles) {
    if (toggle->selectedIndex() != stateNone)
      ++playing;
  }
  return playing;
}

void SettingPanel::onChoosePlayer(engine::Node* sender) {
  auto* toggle = dynamic_cast<engine::ToggleButton*>(sender);
  if (toggle == nullptr)
    return;
  // An empty seat that would leave fewer than two players is passed over: with two computers
  // left, a tap must still reach the person.
  if (toggle->selectedIndex() == stateNone && countPlayingSeats() < 2)
    toggle->setSelectedIndex(stateHuman);
  // With seats A and B playing, emptying A leaves one, so the step above has already turned A to
  // human and the tap passes here. The alert below is left for a computer that is the only playing
  // seat, as when the stored setup had fewer than two.
  if (toggle->selectedIndex() == stateHuman || countPlayingSeats() >= 2) {
    playSound(res::sound::kButton);
    return;
  }
  playSound(res::sound::kAlert);
  QXToastManager::showToast(text("least_two_player"), kToastSeconds);
  toggle->setSelectedIndex(stateComputer);
}

void SettingPanel::onOk(engine::Node* /*sender*/) {
  // Checked again because the stored setup may show fewer than two players without any toggle
  // having been tapped.
  if (countPlayingSeats() < 2) {
    QXToastManager::showToastWithPlist("least_two_player", kToastSeconds);
    playSound(res::sound::kAlert);
    return;
  }
  playSound(res::sound::kButton);
  GameData* data = GameData::getInstance();
  for (const engine::ToggleButton* toggle : playerToggles)
    data->setPlayerType(toggle->tag(), playerTypeForState(toggle->selectedIndex()));
  // A new match replaces a stored one, in the same write as the seats; the board would
  // otherwise continue it.
  data->cleanIncompleteGame();
  startMatch();
}

void SettingPanel::onClose(engine::Node* /*sender*/) {
  // The back key arrives here without the whileOpen wrapper that the close button has, so the
  // check for a closing panel is needed in this method too.
  if (!clickUnlessClosing())
    return;
  removePanel();
}

void SettingPanel::onCheckTips(engine::Node* /*sender*/, engine::TickBoxEvent event) {
  playSound(res::sound::kButton);
  GameData* data = GameData::getInstance();
  data->setAllowTips(event == engine::TickBoxEvent::Selected);
  data->saveData();
}

void SettingPanel::onCheckTrack(engine::Node* /*sender*/, engine::TickBoxEvent event) {
  playSound(res::sound::kButton);
  GameData* data = GameData::getInstance();
  data->setAllowTrack(event == engine::TickBoxEvent::Selected);
  data->saveData();
}

void SettingPanel::onChooseLevel(engine::Node* sender) {
  auto* toggle = dynamic_cast<engine::ToggleButton*>(sender);
  if (toggle == nullptr)
    return;
  playSound(res::sound::kButton);
  GameData* data = GameData::getInstance();
  // The toggle's index is not stored directly; level_choice translates it, as it also built the
  // toggle from the stored level.
  data->setComputerLevel(level_choice::levelForState(toggle->selectedIndex()));
  data->saveData();
}

void SettingPanel::onCheckAntiSpoil(engine::Node* /*sender*/, engine::TickBoxEvent event) {
  playSound(res::sound::kButton);
  GameData* data = GameData::getInstance();
  data->setAntiSpoil(event == engine::TickBoxEvent::Selected);
  data->saveData();
}

void SettingPanel::onKeyBackHandle() {
  // No sender is needed, as onClose does not use it.
  onClose(nullptr);
}
