#include "engine/core/Stage.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"

engine::Vec2 GameBoard::pieceStartPoint() const {
  const engine::Size picture = boardSprite->contentSize();
  return {picture.width * 0.5f, picture.height - engine::Stage::instance().visibleSize().height};
}

void GameBoard::initPlayerAndChess() {
  LevelData::getInstance()->resetLevelData();

  for (Player* player : playerList)
    player->removeFromParent();
  playerList.clear();
  removeAllChess();

  const engine::Vec2 start = pieceStartPoint();
  const engine::Size picture = boardSprite->contentSize();
  GameData* gameData = GameData::getInstance();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const int type = gameData->getPlayerType(seat);
    if (type == PT_NONE)
      continue;
    Player* player = Player::create(seat, type);
    if (!player)
      continue;
    player->setPosition(picture.width * player_pos_ratios[seat][0],
                        picture.height * player_pos_ratios[seat][1]);
    boardSprite->addChild(player, 1);
    playerList.pushBack(player);
    for (const auto& hole : area_grids[seat]) {
      if (Chess* chess = addChess(seat, hole[0], hole[1]))
        chess->setPosition(start);
    }
  }
}
