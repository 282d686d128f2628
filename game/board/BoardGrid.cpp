/*
 * Shows the state of a single hole through two child sprites built once in init() and afterwards
 * only shown or hidden. The state methods set both sprites on each call, so none depends on which
 * ran before, and they leave at most one of the two visible.
 */
#include "game/board/BoardGrid.h"

#include "engine/actions/Delay.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "game/board/FrameSprite.h"
#include "game/board/SeatStyle.h"
#include "game/services/ResourceNames.h"

BoardGrid* BoardGrid::create() {
  return engine::createAutoreleased(new BoardGrid());
}

bool BoardGrid::init() {
  if (!Node::init())
    return false;
  posHint = createFrameSprite(res::frame::kPosHint);
  posHint->setPosition(0, 0);
  addChild(posHint);
  posHint->setVisible(false);

  trackMark = engine::Sprite::create();
  trackMark->setPosition(0, 0);
  addChild(trackMark);
  trackMark->setVisible(false);
  return true;
}

void BoardGrid::resetGrid() {
  posHint->setVisible(false);
  trackMark->setVisible(false);
}

void BoardGrid::showSelect() {
  posHint->setVisible(true);
  trackMark->setVisible(false);
}

// The arrow's angle is 60 - 60 * dir degrees: dir 1 leaves the picture as drawn, pointing right,
// and dir 3 gives -120, a counter-clockwise turn.
void BoardGrid::showTrack(int seatIndex, MoveDir dir, float delay) {
  posHint->setVisible(false);
  const SeatStyle& style = seatStyle(seatIndex);
  const char* frame = dir != MD_NONE ? style.trackArrow : style.trackEnd;
  if (!trackMark->setSpriteFrame(frame))
    engine::Log::warn("GameBoard", "sprite frame %s is missing", frame);
  // The arrow picture points right; the engine turns clockwise.
  if (dir != MD_NONE)
    trackMark->setRotation(60.0f - 60.0f * static_cast<float>(dir));
  trackMark->setVisible(true);
  // A pop left over from an earlier call would scale the mark at the same time as the new one. The
  // new sequence ends at scale 1.0, so a pop cut off halfway leaves no lasting size.
  trackMark->stopAllActions();
  trackMark->runAction(
      engine::Sequence::create({engine::Delay::create(delay), engine::ScaleTo::create(0.1f, 1.5f),
                                engine::ScaleTo::create(0.1f, 1.0f)}));
}
