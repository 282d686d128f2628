/*
 * Builds the mark laid over a seat's place on the board once it has finished. The frame picture
 * and the label colours follow the finishing place, the position follows the seat, and two
 * outlined labels, the done text and the round, hang on the sprite as children. The round text is
 * filled in and cut by hand so that a translated string can neither act as a format nor end in
 * half a character.
 */
#include "game/match/DoneMark.h"

#include <cstdio>
#include <string>

#include "engine/render/Label.h"
#include "game/board/BoardDefs.h"
#include "game/board/FrameSprite.h"
#include "game/match/MatchTexts.h"

namespace {

// Where each seat's mark sits, as fractions of the board picture.
constexpr float kMarkRatios[kSeatCount][2] = {
    {0.50f, 0.88f}, {0.17f, 0.70f}, {0.17f, 0.37f}, {0.50f, 0.19f}, {0.83f, 0.37f}, {0.83f, 0.70f},
};

struct PlaceColours {
  engine::Rgba text;
  engine::Rgba outline;
};

PlaceColours placeColours(int place) {
  switch (place) {
    case 1:
      return {{229, 34, 234, 255}, {255, 254, 109, 255}};
    case 2:
      return {{104, 125, 255, 255}, {255, 255, 255, 255}};
    case 3:
      return {{235, 104, 76, 255}, {255, 255, 255, 255}};
    // Every place other than 1 to 3 shares these colours.
    default:
      return {{255, 255, 255, 255}, {201, 81, 202, 255}};
  }
}

engine::Label* outlinedLabel(const std::string& text, float fontSize, engine::Rgba colour,
                             int outlineWidth, engine::Rgba outline) {
  engine::Label* label = engine::Label::create(text, "", fontSize);
  label->setTextColor(colour);
  label->enableOutline(outline, outlineWidth);
  return label;
}

// The length of the longest prefix of at most maxBytes that ends between two characters.
std::size_t utf8Prefix(const std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes)
    return text.size();
  std::size_t end = maxBytes;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so a cut may not fall in front of one.
  // With maxBytes 23 and a three-byte character at bytes 22 to 24, the end moves from 23 back to
  // 22 and the character is dropped whole.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    --end;
  return end;
}

}  // namespace

engine::Sprite* createDoneMark(engine::Size boardSize, int seatIndex, int step, int place) {
  // Guards the ratio table below, which has one row for each seat.
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return nullptr;
  char frame[50];
  std::snprintf(frame, sizeof frame, "done_%d.png", place);
  engine::Sprite* mark = createFrameSprite(frame);
  mark->setPosition(boardSize.width * kMarkRatios[seatIndex][0],
                    boardSize.height * kMarkRatios[seatIndex][1]);
  const engine::Size size = mark->contentSize();

  const PlaceColours colours = placeColours(place);
  engine::Label* done =
      outlinedLabel(matchText("str_done"), size.height * 0.2f, colours.text, 6, colours.outline);
  done->setPosition(size.width * 0.5f, size.height * 0.42f);
  mark->addChild(done);

  // The format comes from the strings files; only its one integer placeholder is filled in.
  char steps[24];
  std::snprintf(steps, sizeof steps, "%d", step);
  std::string text = matchText("format_player_step");
  const std::size_t placeholder = text.find("%d");
  // A text without the placeholder stays as it is and shows no number.
  if (placeholder != std::string::npos)
    text.replace(placeholder, 2, steps);
  text.resize(utf8Prefix(text, 23));
  engine::Label* count = outlinedLabel(text, 38, {231, 67, 132, 255}, 4, {255, 255, 255, 255});
  count->setPosition(size.width * 0.5f, size.height * 0.2f);
  mark->addChild(count);
  return mark;
}
