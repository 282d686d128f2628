#include "game/board/DoneMark.h"

#include <cstdio>
#include <string>

#include "engine/render/Label.h"
#include "game/board/FrameSprite.h"
#include "game/rules/BoardDefs.h"
#include "game/services/Palette.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXTextManager.h"
#include "game/services/ResourceNames.h"
#include "game/services/TextDirection.h"

namespace {

// Where each seat's mark sits, as fractions of the board picture.
constexpr float kMarkRatios[kSeatCount][2] = {
    {0.50f, 0.88f}, {0.17f, 0.70f}, {0.17f, 0.37f}, {0.50f, 0.19f}, {0.83f, 0.37f}, {0.83f, 0.70f},
};

// Applies to the "done" text alone; the count line keeps the same colours for every place.
struct PlaceColours {
  engine::Rgba text;
  engine::Rgba outline;
};

PlaceColours placeColours(int place) {
  switch (place) {
    // Each pair reads at 4.5:1 or more.
    case 1:
      return {{170, 20, 175, 255}, {255, 254, 109, 255}};
    case 2:
      return {{60, 80, 220, 255}, palette::kWhite};
    case 3:
      return {{190, 70, 40, 255}, palette::kWhite};
    default:
      return {palette::kWhite, {150, 50, 150, 255}};
  }
}

// Room of the two texts, as fractions of the mark: "done" inside the ribbon, the round count
// inside the card's white line. Longer translations ("Terminé !", "38 jugadas") shrink to it.
constexpr float kDoneRoomRate = 0.74f;
constexpr float kStepRoomRate = 0.74f;
// The ribbon runs from 0.31 to 0.53 of the mark's height.
constexpr float kDoneRate = 0.42f;
constexpr float kLowScriptDoneRate = 0.45f;

}  // namespace

engine::Sprite* createDoneMark(engine::Size boardSize, int seatIndex, int step, int place) {
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return nullptr;
  char frame[50];
  std::snprintf(frame, sizeof frame, res::frame::kDonePattern, place);
  engine::Sprite* mark = createFrameSprite(frame);
  mark->setPosition(boardSize.width * kMarkRatios[seatIndex][0],
                    boardSize.height * kMarkRatios[seatIndex][1]);
  const engine::Size size = mark->contentSize();

  const PlaceColours colours = placeColours(place);
  QXTextManager* texts = QXTextManager::getInstance();
  engine::Label* done = QXLabelUtils::createLabelWithFontSizeAndColor(
      texts->getStringByName("str_done"), size.height * 0.2f, palette::kWhite, "");
  done->setTextColor(colours.text);
  done->enableOutline(colours.outline, 6);
  QXLabelUtils::shrinkToFit(done, {kDoneRoomRate * size.width, 0});
  // Arabic letters hang low in their deep line box: centred on the ribbon by the box, the tail
  // of "تم!" would drop out of it.
  const bool hangsLow = textsRunRightToLeft();
  done->setPosition(size.width * 0.5f, size.height * (hangsLow ? kLowScriptDoneRate : kDoneRate));
  mark->addChild(done);

  const std::string steps = texts->formatIntByName("format_player_step", step, 23);
  engine::Label* count = QXLabelUtils::createLabelWithSizeColorAndOutline(
      steps, 38, {180, 40, 100, 255}, 4, palette::kWhite, "");
  QXLabelUtils::shrinkToFit(count, {kStepRoomRate * size.width, 0});
  count->setPosition(size.width * 0.5f, size.height * 0.2f);
  mark->addChild(count);
  return mark;
}
