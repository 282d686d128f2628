#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class LabelButton;
class Label;
class MenuButton;
class SpriteButton;
}  // namespace engine

// Three-state sprite buttons (normal, selected, disabled image) from frames of the frame
// cache, optionally with a label on top. A label is made only for a text that is not empty; it
// is a child of the button itself (tag kLabelTag), so it keeps its size while the button is
// pressed, and a text too long for the button gets a smaller font. A frame that is missing
// makes no button (nullptr, with a log line). Buttons go into a ButtonMenu.
class QXButtonUtils {
 public:
  static constexpr int kLabelTag = 1046801;
  static constexpr float kPressedScale = 0.9f;
  static constexpr float kPressedOffset = 0.05f;
  static constexpr engine::Rgb kColorBtnDisabledTint{180, 180, 180};
  static constexpr engine::Rgb kNinePatchDisabledTint{166, 166, 166};
  // The part of the room between the label's place and the button's edges that a label may
  // take; the rest keeps it off the rounded ends.
  static constexpr float kLabelRoomWidth = 0.86f;
  static constexpr float kLabelRoomHeight = 0.9f;
  // A label placed off the button (a caption under it) may be this much wider than the button.
  static constexpr float kCaptionRoomWidth = 1.25f;

  static engine::SpriteButton* createFlashBtn(std::string normalFrame, std::string flashFrame,
                                              std::string disabledFrame);
  static engine::SpriteButton* createFlashBtnWithLabel(
      std::string normalFrame, std::string flashFrame, std::string text, float fontSize,
      const engine::Rgba& textColor, int outlineSize, const engine::Rgba& outlineColor,
      engine::Vec2 positionRate);
  static engine::SpriteButton* createIconFlashBtnWithLabel(
      std::string normalFrame, std::string flashFrame, std::string iconFrame, std::string text,
      float fontSize, const engine::Rgba& textColor, int outlineSize,
      const engine::Rgba& outlineColor, engine::Vec2 positionRate);
  static engine::LabelButton* createLabelBtn(std::string text, float fontSize,
                                             const engine::Rgba& textColor, int outlineSize,
                                             const engine::Rgba& outlineColor);
  static engine::SpriteButton* createIconBtn(std::string normalFrame, std::string selectedFrame,
                                             std::string disabledFrame);
  static engine::SpriteButton* createIconBtnWithLabel(std::string normalFrame,
                                                      std::string selectedFrame, std::string text,
                                                      float fontSize, const engine::Rgba& textColor,
                                                      int outlineSize,
                                                      const engine::Rgba& outlineColor,
                                                      engine::Vec2 positionRate);
  // The selected image is the frame at 0.9, moved by 0.05 of its size so it stays centred.
  static engine::SpriteButton* createScaleBtn(std::string frame, std::string disabledFrame);
  static engine::SpriteButton* createScaleBtnWithLabel(
      std::string frame, std::string text, float fontSize, const engine::Rgba& textColor,
      int outlineSize, const engine::Rgba& outlineColor, engine::Vec2 positionRate);
  static engine::SpriteButton* createScaleBtnWithColor(std::string frame,
                                                       const engine::Rgb& normalTint,
                                                       const engine::Rgb& disabledTint);
  static engine::SpriteButton* createScaleBtnWithColorAndLabel(
      std::string frame, const engine::Rgb& tint, std::string text, float fontSize,
      const engine::Rgba& textColor, int outlineSize, const engine::Rgba& outlineColor,
      engine::Vec2 positionRate);
  static engine::SpriteButton* create9SpriteBtn(std::string frame, engine::Size size,
                                                const engine::Rgb& normalTint,
                                                const engine::Rgb& selectedTint,
                                                const engine::Rgb& disabledTint);
  static engine::SpriteButton* create9SpriteBtnWithLabel(
      std::string frame, engine::Size size, const engine::Rgb& normalTint,
      const engine::Rgb& selectedTint, std::string text, float fontSize,
      const engine::Rgba& textColor, int outlineSize, const engine::Rgba& outlineColor,
      engine::Vec2 positionRate);

  // Sets the click callback of a button (or toggle) so that it first plays the button sound,
  // then runs handler with the button as sender. Screens that set a button's callback
  // themselves, to check first whether a panel is open or closing, call playClick() in it.
  static void setClickHandler(engine::MenuButton* button,
                              std::function<void(engine::MenuButton* sender)> handler);

  // The box a label at positionRate of a button of that size must fit in (0: not limited).
  static engine::Size labelRoom(engine::Size button, engine::Vec2 positionRate);

  // Adds the label of a button factory: centred at positionRate of the button's size, shrunk
  // to the room it has there. Nothing for an empty text. Returns the label, or nullptr.
  static engine::Label* addButtonLabel(engine::MenuButton* button, std::string text, float fontSize,
                                       const engine::Rgba& textColor, int outlineSize,
                                       const engine::Rgba& outlineColor, engine::Vec2 positionRate);
};
