#include "game/board/GameBoard.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/FrameAnimate.h"
#include "game/board/FrameSprite.h"
#include "game/board/HintGlow.h"
#include "game/board/LastMoveMarks.h"
#include "game/data/GameData.h"
#include "game/services/QXAnimationManager.h"
#include "game/services/ResourceNames.h"

GameBoard* GameBoard::create() {
  return engine::createAutoreleased(new GameBoard());
}

bool GameBoard::init() {
  if (!Node::init())
    return false;
  resetBoardGridStatus();

  boardSprite = createFrameSprite(res::frame::kGameBoard);
  boardSprite->setPosition(0, 0);
  addChild(boardSprite);
  setContentSize(boardSprite->contentSize());

  touchPointer = createFrameSprite(res::frame::kPointerFirst);
  touchPointer->setPosition(0, 0);
  touchPointer->setVisible(false);
  boardSprite->addChild(touchPointer, 2);
  touchPointer->runAction(engine::RepeatForever::create(
      engine::FrameAnimate::create(QXAnimationManager::getInstance()->getAnimationByName(
          res::frame::kPointerAnimation, res::frame::kPointerFrameCount, 0.15f))));

  // Added before the pieces, so the marks lie under them.
  lastMoveMarks = LastMoveMarks::create();
  boardSprite->addChild(lastMoveMarks);

  // Above the pieces (z 0) and the moving one's track, under a piece in flight (z 10).
  hintGlow = HintGlow::create();
  boardSprite->addChild(hintGlow, 5);

  initBoardGrid();

  GameData* gameData = GameData::getInstance();
  if (gameData->isExistIncompleteGame()) {
    // The reading the menu asked about, not a second one.
    std::string fault;
    resumeMatch(gameData->readIncompleteGame(fault), fault);
  } else {
    initPlayerAndChess();
  }

  curPlayerTag = createFrameSprite(res::frame::kCurPlayerTag);
  curPlayerTag->setAnchorPoint({0.5f, 0.64f});
  // The marker is a triangle that looks the same turned by a third about its middle (the
  // middle of its glowing rim in the art), so its six turns are drawn upright or upside down.
  const engine::Size tag = curPlayerTag->contentSize();
  curPlayerTag->setTurnSymmetry(3, {0.5f * tag.width, 0.646f * tag.height});
  curPlayerTag->setPosition(0, 0);
  boardSprite->addChild(curPlayerTag, 3);
  curPlayerTag->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(0.3f, 1.0f), engine::ScaleTo::create(0.3f, 1.1f)})));
  curPlayerTag->setVisible(false);
  return true;
}
