/*
 * Shows a hint as two sprites that pulse until cleared; show always clears first, so glows never
 * pile up.
 */
#include "game/board/HintGlow.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Ref.h"
#include "game/services/ResourceNames.h"

namespace {

// Half a pulse: growing and shrinking take 0.6 s, so kShowSeconds holds four pulses.
constexpr float kBeat = 0.3f;
constexpr float kLarge = 1.12f;
constexpr float kSmall = 0.9f;

}  // namespace

HintGlow* HintGlow::create() {
  return engine::createAutoreleased(new HintGlow());
}

void HintGlow::show(engine::Vec2 piece, engine::Vec2 hole) {
  clear();
  for (const engine::Vec2 at : {piece, hole}) {
    engine::Sprite* glow = engine::Sprite::fromFrame(res::frame::kHintGlow);
    if (glow == nullptr)
      continue;
    glow->setPosition(at);
    glow->setScale(kSmall);
    glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(kBeat, kLarge), engine::ScaleTo::create(kBeat, kSmall)})));
    addChild(glow);
    glows.push_back(glow);
  }
}

void HintGlow::clear() {
  removeAllChildren();
  // The list holds bare pointers, which must not outlast the children removed above.
  glows.clear();
}
