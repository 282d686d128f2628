/*
 * Builds menu buttons whose normal, selected and disabled images come from frame names, and adds
 * labels and click handling to them. The flash, icon and scale factories hand button() a finished
 * normal sprite and two makers for the other images; the nine-patch one creates its images
 * directly, and createLabelBtn() wraps a label without a frame. The image button variants with a
 * label call the plain factory first and pass its result through withLabel() to addButtonLabel(),
 * which limits the text by labelRoom() and QXLabelUtils::shrinkToFit(). A null button travels
 * through these steps to the caller.
 */
#include "game/services/QXButtonUtils.h"

#include <algorithm>

#include "engine/render/Label.h"
#include "engine/render/NinePatchSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelButton.h"
#include "engine/ui/SpriteButton.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/ResourceNames.h"

namespace {

// A sprite of a frame, or nullptr for an empty name (and, with a log line, a missing frame).
engine::Sprite* frameSprite(const std::string& frame) {
  // An empty name is a choice and not an error: the variants with a label pass "" to get no
  // disabled image.
  return frame.empty() ? nullptr : engine::Sprite::fromFrame(frame);
}

// Lets a null sprite through, so it can wrap frameSprite() directly and leave the null check to
// button().
engine::Sprite* tinted(engine::Sprite* sprite, const engine::Rgb& tint) {
  if (sprite)
    sprite->setColor(tint);
  return sprite;
}

// Pressed look of the scale buttons: 0.9 of the size, moved so the centre stays where it was.
engine::Sprite* pressedLook(engine::Sprite* sprite) {
  if (!sprite)
    return nullptr;
  // The size is read before the scale is set, so the offset is a share of the full frame. A frame
  // of 200 x 100 shrinks to 180 x 90 and moves by 10 and 5, half of what it lost on each axis.
  // kPressedOffset must therefore stay (1 - kPressedScale) / 2.
  const engine::Size size = sprite->contentSize();
  sprite->setScale(QXButtonUtils::kPressedScale);
  sprite->setPosition(size.width * QXButtonUtils::kPressedOffset,
                      size.height * QXButtonUtils::kPressedOffset);
  return sprite;
}

// The flash becomes a child of the sprite, so it belongs to the selected image alone. With an
// empty or missing flash frame the plain sprite is returned, and the pressed button looks like the
// normal one.
engine::Sprite* withFlash(engine::Sprite* sprite, const std::string& flashFrame) {
  if (!sprite)
    return nullptr;
  if (engine::Sprite* flash = frameSprite(flashFrame)) {
    const engine::Size size = sprite->contentSize();
    flash->setPosition(size.width / 2, size.height / 2);
    sprite->addChild(flash);
  }
  return sprite;
}

// The other images are made only once the normal one exists, so a missing frame logs once.
template <class MakeSelected, class MakeDisabled>
engine::SpriteButton* button(engine::Sprite* normal, MakeSelected selected, MakeDisabled disabled) {
  if (!normal)
    return nullptr;
  // C++ does not fix the order in which arguments are evaluated, so neither maker may rely on the
  // other having run. Either may return nullptr; only the normal image is required.
  return engine::SpriteButton::create(normal, selected(), disabled());
}

// Keeps the button's own type, so a factory can return the result as it is. The button is returned
// even when no label was made, for instance for an empty text.
template <class Button>
Button* withLabel(Button* made, std::string text, float fontSize, const engine::Rgba& textColor,
                  int outlineSize, const engine::Rgba& outlineColor, engine::Vec2 positionRate) {
  if (made) {
    QXButtonUtils::addButtonLabel(made, std::move(text), fontSize, textColor, outlineSize,
                                  outlineColor, positionRate);
  }
  return made;
}

}  // namespace

engine::Size QXButtonUtils::labelRoom(engine::Size button, engine::Vec2 positionRate) {
  // A rate is a share of the button's side: 0 and 1 are its edges, values outside lie off the
  // button.
  const auto inside = [](float rate) { return rate >= 0 && rate <= 1; };
  // A caption above or below the button is limited in width only.
  if (!inside(positionRate.x) || !inside(positionRate.y))
    return {button.width * kCaptionRoomWidth, 0};
  // The label is centred on its place, so it has twice the distance to the nearer edge.
  const float roomX = 2 * std::min(positionRate.x, 1 - positionRate.x) * button.width;
  const float roomY = 2 * std::min(positionRate.y, 1 - positionRate.y) * button.height;
  // On a button of 200 x 80 the place (0.5, 0.5) has room for 200 x 80, which gives 172 x 72. At
  // (0.25, 0.5) the nearer side edge is 50 away, so the width is 100 and then 86. At (0.5, -0.3)
  // the early return above gives 250 x 0.
  return {roomX * kLabelRoomWidth, roomY * kLabelRoomHeight};
}

void QXButtonUtils::setClickHandler(engine::MenuButton* button,
                                    std::function<void(engine::MenuButton* sender)> handler) {
  if (!button)
    return;
  // The callback owns the handler from here on. An empty handler is allowed and leaves a button
  // that only clicks; without the check below, calling it would throw.
  button->setCallback([handler = std::move(handler)](engine::MenuButton* sender) {
    playClick();
    if (handler)
      handler(sender);
  });
}

engine::Label* QXButtonUtils::addButtonLabel(engine::MenuButton* button, std::string text,
                                             float fontSize, const engine::Rgba& textColor,
                                             int outlineSize, const engine::Rgba& outlineColor,
                                             engine::Vec2 positionRate) {
  if (!button || text.empty())
    return nullptr;
  engine::Label* label = QXLabelUtils::createLabelWithSizeColorAndOutline(
      std::move(text), fontSize, textColor, outlineSize, outlineColor, "");
  if (!label)
    return nullptr;
  const engine::Size size = button->contentSize();
  // The room is worked out from the same size and rate that place the label below. If one of them
  // changes, the other must follow, or the text may reach over an edge.
  QXLabelUtils::shrinkToFit(label, labelRoom(size, positionRate));
  label->setTag(kLabelTag);
  // A text of two lines is centred on the button, line by line.
  label->setAlignment(engine::HorizontalAlignment::Center);
  // labelRoom() counts on the label being centred on its point, so this anchor and that formula
  // belong together.
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(size.width * positionRate.x, size.height * positionRate.y);
  button->addChild(label);
  return label;
}

engine::SpriteButton* QXButtonUtils::createFlashBtn(std::string normalFrame, std::string flashFrame,
                                                    std::string disabledFrame) {
  // The makers capture the parameters by reference, which works because button() calls them before
  // this function returns. The selected image is a second sprite of the normal frame, since the
  // flash attached to it must not show on the normal one.
  return button(
      frameSprite(normalFrame), [&] { return withFlash(frameSprite(normalFrame), flashFrame); },
      [&] { return frameSprite(disabledFrame); });
}

engine::SpriteButton* QXButtonUtils::createFlashBtnWithLabel(
    std::string normalFrame, std::string flashFrame, std::string text, float fontSize,
    const engine::Rgba& textColor, int outlineSize, const engine::Rgba& outlineColor,
    engine::Vec2 positionRate) {
  return withLabel(createFlashBtn(normalFrame, flashFrame, ""), std::move(text), fontSize,
                   textColor, outlineSize, outlineColor, positionRate);
}

engine::SpriteButton* QXButtonUtils::createIconFlashBtnWithLabel(
    std::string normalFrame, std::string flashFrame, std::string iconFrame, std::string text,
    float fontSize, const engine::Rgba& textColor, int outlineSize,
    const engine::Rgba& outlineColor, engine::Vec2 positionRate) {
  engine::SpriteButton* made = createFlashBtn(normalFrame, flashFrame, "");
  if (!made)
    return nullptr;
  if (engine::Sprite* icon = frameSprite(iconFrame)) {
    // The icon is a child of the button and not of one image, so a single sprite serves all
    // states. Without an icon the button still gets its label.
    icon->setPosition(made->contentSize().width / 2, made->contentSize().height / 2);
    made->addChild(icon);
  }
  return withLabel(made, std::move(text), fontSize, textColor, outlineSize, outlineColor,
                   positionRate);
}

engine::LabelButton* QXButtonUtils::createLabelBtn(std::string text, float fontSize,
                                                   const engine::Rgba& textColor, int outlineSize,
                                                   const engine::Rgba& outlineColor) {
  // The label is the whole button here, so there is no box to shrink it to and the text keeps its
  // font size.
  engine::Label* label = QXLabelUtils::createLabelWithSizeColorAndOutline(
      std::move(text), fontSize, textColor, outlineSize, outlineColor, "");
  return label ? engine::LabelButton::create(label) : nullptr;
}

engine::SpriteButton* QXButtonUtils::createIconBtn(std::string normalFrame,
                                                   std::string selectedFrame,
                                                   std::string disabledFrame) {
  // An empty or missing selected frame does not stop the button from being made; that state is
  // then passed on as nullptr.
  return button(
      frameSprite(normalFrame), [&] { return frameSprite(selectedFrame); },
      [&] { return frameSprite(disabledFrame); });
}

engine::SpriteButton* QXButtonUtils::createIconBtnWithLabel(
    std::string normalFrame, std::string selectedFrame, std::string text, float fontSize,
    const engine::Rgba& textColor, int outlineSize, const engine::Rgba& outlineColor,
    engine::Vec2 positionRate) {
  return withLabel(createIconBtn(normalFrame, selectedFrame, ""), std::move(text), fontSize,
                   textColor, outlineSize, outlineColor, positionRate);
}

engine::SpriteButton* QXButtonUtils::createScaleBtn(std::string frame, std::string disabledFrame) {
  // The frame is loaded once per image, because pressedLook() changes the scale and position of
  // the sprite it is given.
  return button(
      frameSprite(frame), [&] { return pressedLook(frameSprite(frame)); },
      [&] { return frameSprite(disabledFrame); });
}

engine::SpriteButton* QXButtonUtils::createScaleBtnWithLabel(
    std::string frame, std::string text, float fontSize, const engine::Rgba& textColor,
    int outlineSize, const engine::Rgba& outlineColor, engine::Vec2 positionRate) {
  return withLabel(createScaleBtn(frame, ""), std::move(text), fontSize, textColor, outlineSize,
                   outlineColor, positionRate);
}

engine::SpriteButton* QXButtonUtils::createScaleBtnWithColor(std::string frame,
                                                             const engine::Rgb& normalTint,
                                                             const engine::Rgb& disabledTint) {
  // The states share one frame: the pressed image has the normal tint at the smaller size, the
  // disabled one has its own tint at full size.
  return button(
      tinted(frameSprite(frame), normalTint),
      [&] { return pressedLook(tinted(frameSprite(frame), normalTint)); },
      [&] { return tinted(frameSprite(frame), disabledTint); });
}

engine::SpriteButton* QXButtonUtils::createScaleBtnWithColorAndLabel(
    std::string frame, const engine::Rgb& tint, std::string text, float fontSize,
    const engine::Rgba& textColor, int outlineSize, const engine::Rgba& outlineColor,
    engine::Vec2 positionRate) {
  return withLabel(createScaleBtnWithColor(frame, tint, kColorBtnDisabledTint), std::move(text),
                   fontSize, textColor, outlineSize, outlineColor, positionRate);
}

namespace {

engine::NinePatchSprite* ninePatch(const std::string& frame, engine::Size size,
                                   const engine::Rgb& tint) {
  engine::NinePatchSprite* sprite = engine::NinePatchSprite::fromFrame(frame);
  if (sprite) {
    sprite->setPreferredSize(size);
    sprite->setColor(tint);
  }
  return sprite;
}

}  // namespace

engine::SpriteButton* QXButtonUtils::create9SpriteBtn(std::string frame, engine::Size size,
                                                      const engine::Rgb& normalTint,
                                                      const engine::Rgb& selectedTint,
                                                      const engine::Rgb& disabledTint) {
  engine::NinePatchSprite* normal = ninePatch(frame, size, normalTint);
  if (!normal)
    return nullptr;
  // The pressed state differs by its tint alone; all images have the same preferred size and none
  // goes through pressedLook().
  return engine::SpriteButton::create(normal, ninePatch(frame, size, selectedTint),
                                      ninePatch(frame, size, disabledTint));
}

engine::SpriteButton* QXButtonUtils::create9SpriteBtnWithLabel(
    std::string frame, engine::Size size, const engine::Rgb& normalTint,
    const engine::Rgb& selectedTint, std::string text, float fontSize,
    const engine::Rgba& textColor, int outlineSize, const engine::Rgba& outlineColor,
    engine::Vec2 positionRate) {
  return withLabel(create9SpriteBtn(frame, size, normalTint, selectedTint, kNinePatchDisabledTint),
                   std::move(text), fontSize, textColor, outlineSize, outlineColor, positionRate);
}
