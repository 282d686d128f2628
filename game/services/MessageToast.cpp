/*
 * Lays out a message on a box and times its own removal. setData measures and wraps the text,
 * stores the duration and puts the box behind; onEnter reads that duration for the countdown, so a
 * later setData would not change a countdown already started.
 */
#include "game/services/MessageToast.h"

#include <cmath>

#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"
#include "engine/render/Label.h"
#include "game/services/Palette.h"
#include "game/services/QXLabelUtils.h"

MessageToast* MessageToast::create() {
  return engine::createAutoreleased(new MessageToast());
}

bool MessageToast::init() {
  return Node::init();
}

void MessageToast::setData(std::string text, float duration) {
  const float maxWidth = engine::Stage::instance().visibleSize().width * kMaxWidthRate;
  engine::Label* label =
      QXLabelUtils::createLabelWithFontSizeAndColor(text, kFontSize, palette::kWhite, "");
  // The toast then stays empty but keeps its default duration, so it still removes itself.
  if (!label)
    return;
  const engine::Size natural = label->contentSize();
  if (natural.width > maxWidth)
    label->setLineWidth(maxWidth);
  engine::Log::debug("QXToastManager", "Toast msg ---> %s  =========size:(%.2f, %.2f)",
                     text.c_str(), static_cast<double>(natural.width),
                     static_cast<double>(natural.height));
  // Wrapped lines are centred under each other, which also suits right-to-left texts.
  label->setAlignment(engine::HorizontalAlignment::Center);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(0, 0);
  addChild(label);
  // A duration that is not a number of seconds would keep the toast for ever.
  duration_ = std::isfinite(duration) && duration > 0 ? duration : 0;
  // Measured again because wrapping changes the size taken above. A label of 600 by 100 gets a box
  // of 720 by 120 with its corner at (-360, -60), which centres both on the toast's position.
  const engine::Size box = label->contentSize() * kBoxRate;
  engine::ColorLayer* background = engine::ColorLayer::create(palette::kBlack, box);
  background->setAnchorPoint({0, 0});
  background->setPosition(-box.width / 2, -box.height / 2);
  // The negative order draws the box behind the text although it is added later.
  addChild(background, -1);
}

void MessageToast::onEnter() {
  Node::onEnter();
  runAction(engine::Sequence::create({engine::Delay::create(duration_),
                                      engine::CallBack::create([this] { removeFromParent(); })}));
}
