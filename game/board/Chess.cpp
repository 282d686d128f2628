/*
 * Draws a piece as its seat's marble with a selection ring over it, and stores which hole the
 * piece belongs to. Moving the node and updating the match are left to the callers.
 */
#include "game/board/Chess.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "game/board/FrameSprite.h"
#include "game/board/SeatStyle.h"
#include "game/services/ResourceNames.h"

Chess* Chess::create(int seatIndex) {
  return engine::createAutoreleased(new Chess(seatIndex));
}

bool Chess::init() {
  if (!Node::init())
    return false;
  engine::Sprite* marble = createFrameSprite(seatStyle(playerIndex).piece);
  marble->setPosition(2, -2);
  addChild(marble);

  selectMark = createFrameSprite(res::frame::kChessHint);
  selectMark->setPosition(0, 0);
  selectMark->setVisible(false);
  addChild(selectMark);
  // The turn runs on the ring, not on the piece, so the stopAllActions() in resetChess() does not
  // reach it. A full 360 degrees every 10 seconds ends where it began, so the repeat shows no
  // jump.
  selectMark->runAction(engine::RepeatForever::create(engine::RotateBy::create(10, 360)));
  return true;
}

void Chess::setBoardGrid(int x, int y) {
  gridX = x;
  gridY = y;
}

void Chess::setSelectStatus(bool selected) {
  selectMark->setVisible(selected);
}

void Chess::resetChess() {
  selectMark->setVisible(false);
  stopAllActions();
}
