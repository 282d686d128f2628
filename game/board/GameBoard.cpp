#include "game/board/GameBoard.h"

#include <string>
#include <vector>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/FrameAnimate.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/FrameSprite.h"
#include "game/data/GameData.h"
#include "game/services/ResourceNames.h"

namespace {

// The named frame animation from the cache, built from the frames name_0.png ..
// name_(count-1).png on first use.
engine::Animation* cachedFrameAnimation(const std::string& name, int count, float delay) {
  engine::AnimationCache& cache = engine::AnimationCache::instance();
  if (engine::Animation* cached = cache.find(name))
    return cached;
  std::vector<engine::SpriteFrame*> frames;
  for (int i = 0; i < count; ++i) {
    const std::string frameName = name + "_" + std::to_string(i) + ".png";
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName)) {
      frames.push_back(frame);
    } else {
      engine::Log::warn("GameBoard", "sprite frame %s is missing", frameName.c_str());
    }
  }
  engine::Animation* animation = engine::Animation::create(frames, delay, 1);
  cache.add(name, animation);
  return animation;
}

}  // namespace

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
  touchPointer->runAction(engine::RepeatForever::create(engine::FrameAnimate::create(
      cachedFrameAnimation(res::frame::kPointerAnimation, res::frame::kPointerFrameCount, 0.15f))));

  initBoardGrid();

  GameData* gameData = GameData::getInstance();
  if (gameData->isExistIncompleteGame()) {
    setBoardData(gameData->getInCompleteGame());
  } else {
    initPlayerAndChess();
  }

  curPlayerTag = createFrameSprite(res::frame::kCurPlayerTag);
  curPlayerTag->setAnchorPoint({0.5f, 0.64f});
  curPlayerTag->setPosition(0, 0);
  boardSprite->addChild(curPlayerTag, 3);
  curPlayerTag->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(0.3f, 1.0f), engine::ScaleTo::create(0.3f, 1.1f)})));
  curPlayerTag->setVisible(false);
  return true;
}
