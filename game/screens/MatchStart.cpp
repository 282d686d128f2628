/*
 * Makes the new scene before touching the stage, so the replacement only happens with a scene in
 * hand.
 */
#include "game/screens/MatchStart.h"

#include "engine/core/Stage.h"
#include "engine/platform/Log.h"
#include "game/match/GameScene.h"

bool startMatch() {
  GameScene* match = GameScene::create();
  if (match == nullptr) {
    engine::Log::error("screens", "the match scene could not be made");
    return false;
  }
  engine::Stage::instance().replaceScene(match);
  return true;
}
