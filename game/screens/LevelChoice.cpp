#include "game/screens/LevelChoice.h"

#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/Label.h"
#include "engine/ui/SpriteButton.h"
#include "game/services/Palette.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXTextManager.h"
#include "game/services/ResourceNames.h"

namespace level_choice {

namespace {

struct LevelState {
  ComputerLevel level;
  const char* textKey;
};
constexpr LevelState kStates[kStateCount] = {
    {CL_EASY, "str_level_easy"},
    {CL_NORMAL, "str_level_normal"},
    {CL_HARD, "str_level_hard"},
    {CL_EXPERT, "str_level_expert"},
};
// The pill is the panel's common button drawn smaller, to sit in the row of check boxes; its
// text is set larger by as much, so that it shows at the size of the row's captions.
constexpr float kPillScale = 0.64f;
constexpr float kFontSize = 30 / kPillScale;

// The button's label room limits the height too, by the font's line box; the Arabic font's is
// half as tall again as the Latin one's (room for marks stacked over and under letters that
// these words do not have), which made its words shrink to a small size on the pill. The
// pill's one short word fits its height at the set size in every language, so only the width
// limits it.
void fitToWidth(engine::MenuButton* pill) {
  auto* label = dynamic_cast<engine::Label*>(pill->childByTag(QXButtonUtils::kLabelTag));
  if (label == nullptr)
    return;
  label->setFontSize(kFontSize * QXTextManager::getInstance()->getFontScaleRate());
  const engine::Size room = QXButtonUtils::labelRoom(pill->contentSize(), {0.5f, 0.5f});
  QXLabelUtils::shrinkToFit(label, {room.width, 0});
}

}  // namespace

engine::ToggleButton* create(ComputerLevel level) {
  std::vector<engine::MenuButton*> states;
  for (const LevelState& each : kStates) {
    engine::MenuButton* pill = QXButtonUtils::createScaleBtnWithLabel(
        res::frame::kBtnCommon, QXTextManager::getInstance()->getStringByName(each.textKey),
        kFontSize, palette::kWhite, 3, palette::kButtonOutline, {0.5f, 0.5f});
    if (pill == nullptr) {
      engine::Log::error("setting", "the level choice has no picture");
      return nullptr;
    }
    fitToWidth(pill);
    states.push_back(pill);
  }
  engine::ToggleButton* toggle = engine::ToggleButton::create(states);
  if (toggle) {
    toggle->setScale(kPillScale);
    toggle->setSelectedIndex(stateForLevel(level));
  }
  return toggle;
}

ComputerLevel levelForState(int state) {
  if (state < 0 || state >= kStateCount)
    return CL_NORMAL;
  return kStates[state].level;
}

int stateForLevel(ComputerLevel level) {
  for (int state = 0; state < kStateCount; ++state) {
    if (kStates[state].level == level)
      return state;
  }
  return stateForLevel(CL_NORMAL);
}

}  // namespace level_choice
