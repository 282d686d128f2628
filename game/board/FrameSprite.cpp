/*
 * Turns a frame name into a sprite through the shared frame cache. Callers position and add the
 * result at once, without a null check.
 */
#include "game/board/FrameSprite.h"

#include "engine/platform/Log.h"
#include "engine/render/SpriteFrameCache.h"

engine::Sprite* createFrameSprite(const std::string& frameName) {
  if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName)) {
    return engine::Sprite::fromFrame(frame);
  }
  engine::Log::warn("GameBoard", "sprite frame %s is missing", frameName.c_str());
  return engine::Sprite::create();
}
