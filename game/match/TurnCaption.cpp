#include "game/match/TurnCaption.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "game/board/SeatStyle.h"
#include "game/services/Palette.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXTextManager.h"

namespace {

// Dark enough round every seat's colour that each reads at 4.5:1 or more, the red one too.
constexpr engine::Rgba kOutline{24, 10, 8, 255};

}  // namespace

TurnCaption* TurnCaption::create(float room) {
  return engine::createAutoreleased(new TurnCaption(room));
}

bool TurnCaption::init() {
  if (!Node::init())
    return false;
  label = QXLabelUtils::createLabelWithSizeColorAndOutline("", kFontSize, palette::kWhite, 4,
                                                           kOutline, "");
  if (label == nullptr)
    return false;
  addChild(label);
  // The language's scale is in it; each caption starts again from it.
  fontSize = label->style().fontSize;
  setVisible(false);
  return true;
}

void TurnCaption::show(int seatIndex) {
  if (seatIndex == seat)
    return;
  seat = seatIndex;
  setVisible(seat >= 0);
  if (seat < 0)
    return;
  const engine::Rgb tint = seatTint(seat);
  label->setFontSize(fontSize);
  label->setString(
      QXTextManager::getInstance()->getStringByName("turn_seat_" + std::to_string(seat)));
  label->setTextColor({tint.r, tint.g, tint.b, 255});
  // Limited by its width only: its font size is the height limit. Measured by its line box,
  // Arabic's tall box shrank it.
  QXLabelUtils::shrinkToFit(label, {room, 0});
}
