#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class NinePatchSprite;
class SpriteButton;
class ToggleButton;
}  // namespace engine

// The game's own widgets on top of the button factories: icon buttons with a caption under
// them, the sound toggle made of two of them, a tinted nine-patch and a slide switch. Each
// returns a new node (nullptr, with a log line, when a frame is missing); buttons go into a
// ButtonMenu.
class GameLogic {
 public:
  static constexpr float kIconHeightRate = 0.55f;
  static constexpr float kPressedScale = 0.9f;
  static constexpr float kPressedOffset = 0.05f;
  static constexpr float kCaptionSizeRate = 0.25f;
  static constexpr float kCaptionHeightRate = -0.1f;
  static constexpr int kCaptionOutline = 2;
  // Dark, so the white caption reads on the menu's pinks at 4.5:1 or more.
  static constexpr engine::Rgba kCaptionOutlineColor{90, 37, 29, 255};
  static constexpr engine::Rgb kSwitchOffTint{142, 142, 142};
  static constexpr engine::Rgb kSwitchOnTint{150, 240, 70};
  static constexpr float kSwitchOffKnobRate = 0.28f;
  static constexpr float kSwitchOnKnobRate = 0.72f;

  // Background with the icon on it; pressed, both shrink to 0.9 around the same centre. The
  // caption (none for an empty text) sits just below the button and keeps its size; one wider
  // than the button by more than a quarter gets a smaller font, so neighbours in the menu's
  // bottom row do not run into each other.
  static engine::SpriteButton* createIconScaleBtn(std::string background, std::string icon,
                                                  std::string text);
  // State 0 from iconOn and textOn, state 1 from iconOff and textOff; starts in state 0.
  static engine::ToggleButton* createSoundBtn(std::string background, std::string iconOn,
                                              std::string iconOff, std::string textOn,
                                              std::string textOff);
  static engine::NinePatchSprite* createScale9Spite(std::string frame, engine::Size size,
                                                    engine::Rgb tint);
  // State 0 off, state 1 on; starts off.
  static engine::ToggleButton* createSwitchBtn();
};
