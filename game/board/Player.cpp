#include "game/board/Player.h"

#include "game/board/FrameSprite.h"
#include "game/board/SeatStyle.h"
#include "game/data/LevelData.h"

Player* Player::create(int seatIndex, int playerType) {
  return engine::createAutoreleased(new Player(seatIndex, playerType));
}

bool Player::init() {
  if (!Node::init())
    return false;
  engine::Sprite* avatar = createFrameSprite(avatarFrameName(playerIndex, playerType));
  avatar->setPosition(0, 0);
  addChild(avatar);
  return true;
}

void Player::completeGame(int order, int step) {
  completeOrder = order;
  completeStep = step;
  LevelData::getInstance()->setPlayerData(playerIndex, order, step);
}

void Player::resetPlayer() {
  playerState = PS_WAIT_MOVE;
  completeOrder = 0;
  completeStep = 0;
}
