/*
 * Shows one move as tinted sprites that are children of this node. show clears the old marks, then
 * adds the rings and dots through addMark, which reads the colour from the stored seat.
 */
#include "game/board/LastMoveMarks.h"

#include "engine/core/Ref.h"
#include "game/board/SeatStyle.h"
#include "game/services/ResourceNames.h"

LastMoveMarks* LastMoveMarks::create() {
  return engine::createAutoreleased(new LastMoveMarks());
}

void LastMoveMarks::show(int seatIndex, engine::Vec2 from, const std::vector<engine::Vec2>& through,
                         engine::Vec2 to) {
  clear();
  // Set after clear, which puts the seat back to -1, and before addMark, which needs it for the
  // tint.
  seat = seatIndex;
  for (const engine::Vec2 at : {from, to}) {
    if (engine::Sprite* ring = addMark(res::frame::kLastMoveRing, at, kRingOpacity))
      rings.push_back(ring);
  }
  for (const engine::Vec2 at : through) {
    if (engine::Sprite* dot = addMark(res::frame::kLastMoveDot, at, kDotOpacity))
      dots.push_back(dot);
  }
}

// The lists do not own their sprites, so they are emptied together with the children and keep no
// stale pointers.
void LastMoveMarks::clear() {
  removeAllChildren();
  rings.clear();
  dots.clear();
  seat = -1;
}

engine::Sprite* LastMoveMarks::addMark(const char* frame, engine::Vec2 at, std::uint8_t opacity) {
  engine::Sprite* mark = engine::Sprite::fromFrame(frame);
  // A missing frame leaves out that one mark; the others are still shown.
  if (mark == nullptr)
    return nullptr;
  mark->setColor(seatTint(seat));
  mark->setOpacity(opacity);
  mark->setPosition(at);
  addChild(mark);
  return mark;
}
