/*
 * Builds widgets by putting one sheet frame on another and wrapping the result as a button state.
 * The sound toggle joins two captioned icon buttons, and the switch joins two states that differ
 * in tint and knob place. Positions and caption size are rates of the background frame, so they
 * follow the picture's size. A missing background gives null, which the callers pass up.
 */
#include "game/widgets/GameLogic.h"

#include "engine/render/Label.h"
#include "engine/render/NinePatchSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/ToggleButton.h"
#include "game/services/Palette.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/ResourceNames.h"

namespace {

// A sprite of a frame with a second frame's sprite on it at (xRate, yRate) of its size.
engine::Sprite* spriteWith(const std::string& frame, const std::string& on, float xRate,
                           float yRate) {
  engine::Sprite* sprite = engine::Sprite::fromFrame(frame);
  if (!sprite)
    return nullptr;
  // A missing top frame is tolerated: the caller still gets the bare background, so null means
  // that the background itself is missing.
  if (engine::Sprite* top = engine::Sprite::fromFrame(on)) {
    top->setPosition(sprite->contentSize().width * xRate, sprite->contentSize().height * yRate);
    sprite->addChild(top);
  }
  return sprite;
}

engine::SpriteButton* switchState(engine::Rgb tint, float knobRate) {
  // The rate is the knob's centre across the background: on one 100 wide, 0.28 puts it at 28 and
  // 0.72 at 72, mirrored about the middle.
  engine::Sprite* image =
      spriteWith(res::frame::kSwitchBg, res::frame::kSwitchPoint, knobRate, 0.5f);
  if (!image)
    return nullptr;
  image->setColor(tint);
  return engine::SpriteButton::create(image);
}

}  // namespace

engine::SpriteButton* GameLogic::createIconScaleBtn(std::string background, std::string icon,
                                                    std::string text) {
  engine::Sprite* normal = spriteWith(background, icon, 0.5f, kIconHeightRate);
  if (!normal)
    return nullptr;
  const engine::Size size = normal->contentSize();
  engine::Sprite* pressed = spriteWith(background, icon, 0.5f, kIconHeightRate);
  if (pressed) {
    pressed->setScale(kPressedScale);
    // Shrinking to 0.9 frees a tenth of each side, and moving by half of that keeps the centre. An
    // image 200 wide becomes 180 wide and starts at 10, so its middle stays at 100.
    pressed->setPosition(size.width * kPressedOffset, size.height * kPressedOffset);
  }
  engine::SpriteButton* button = engine::SpriteButton::create(normal, pressed);
  if (!button || text.empty())
    return button;
  // On a background 120 high the font size is 30 and the caption's centre lies 12 below the bottom
  // edge.
  engine::Label* caption = QXLabelUtils::createLabelWithSizeColorAndOutline(
      std::move(text), size.height * kCaptionSizeRate, palette::kWhite, kCaptionOutline,
      kCaptionOutlineColor, "");
  if (caption) {
    QXLabelUtils::shrinkToFit(caption, QXButtonUtils::labelRoom(size, {0.5f, kCaptionHeightRate}));
    caption->setAlignment(engine::HorizontalAlignment::Center);
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setPosition(size.width / 2, size.height * kCaptionHeightRate);
    // The caption hangs on the button and not on the normal image, so the pressed image's scale
    // does not reach it.
    button->addChild(caption);
  }
  return button;
}

engine::ToggleButton* GameLogic::createSoundBtn(std::string background, std::string iconOn,
                                                std::string iconOff, std::string textOn,
                                                std::string textOff) {
  // The background name is copied here and moved only in the second call; moving it here would
  // leave the second button without a frame name.
  engine::SpriteButton* on = createIconScaleBtn(background, std::move(iconOn), std::move(textOn));
  engine::SpriteButton* off =
      createIconScaleBtn(std::move(background), std::move(iconOff), std::move(textOff));
  if (!on || !off)
    return nullptr;
  return engine::ToggleButton::create({on, off});
}

engine::NinePatchSprite* GameLogic::createScale9Spite(std::string frame, engine::Size size,
                                                      engine::Rgb tint) {
  engine::NinePatchSprite* sprite = engine::NinePatchSprite::fromFrame(frame);
  if (!sprite)
    return nullptr;
  sprite->setPreferredSize(size);
  sprite->setColor(tint);
  return sprite;
}

engine::ToggleButton* GameLogic::createSwitchBtn() {
  engine::SpriteButton* off = switchState(kSwitchOffTint, kSwitchOffKnobRate);
  engine::SpriteButton* on = switchState(kSwitchOnTint, kSwitchOnKnobRate);
  if (!off || !on)
    return nullptr;
  // Off comes first, the reverse of the sound toggle, whose state 0 is on.
  return engine::ToggleButton::create({off, on});
}
