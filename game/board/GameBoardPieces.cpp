/*
 * Gives the point from which pieces are dealt, and starts a new match from the setup in GameData.
 */
#include "engine/core/Stage.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"

engine::Vec2 GameBoard::pieceStartPoint() const {
  const engine::Size picture = boardSprite->contentSize();
  // A picture 900 wide and 1200 high with 1000 visible gives (450, 200).
  return {picture.width * 0.5f, picture.height - engine::Stage::instance().visibleSize().height};
}

void GameBoard::initPlayerAndChess() {
  showMatch(Match(GameData::getInstance()->getMatchSetup()));
}
