/*
 * Keeps one label and restyles it whenever the turn passes to another seat. The seat shown last is
 * remembered, so show() may be called repeatedly and does work only on a change.
 */
#include "game/match/TurnCaption.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "game/board/SeatStyle.h"
#include "game/services/Palette.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXTextManager.h"

namespace {

// Dark enough round every seat's colour, the yellow one too.
constexpr engine::Rgba kOutline{90, 37, 29, 255};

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
  // Hidden to match the initial seat of -1; show(-1) on a new caption returns early and relies on
  // this.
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
  // The previous seat's text may have been shrunk, so each text starts from the full size before
  // it is fitted.
  label->setFontSize(kFontSize);
  label->setString(
      QXTextManager::getInstance()->getStringByName("turn_seat_" + std::to_string(seat)));
  label->setTextColor({tint.r, tint.g, tint.b, 255});
  QXLabelUtils::shrinkToFit(label, {room, 2 * kFontSize});
}
