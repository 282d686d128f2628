#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class Label;
}

// Labels that follow the language's settings: the game's TrueType font where the language
// allows it and a font file is known, else the system font; every font size times the
// language's scale. An empty font file asks for the default one.
class QXLabelUtils {
 public:
  static engine::Label* createLabel(std::string text, std::string fontFile);
  static engine::Label* createLabelWithFontSize(std::string text, float fontSize,
                                                std::string fontFile);
  static engine::Label* createLabelWithFontSizeAndColor(std::string text, float fontSize,
                                                        const engine::Rgba& textColor,
                                                        std::string fontFile);
  // An outline only for an outline size of 1 or more.
  static engine::Label* createLabelWithSizeColorAndOutline(std::string text, float fontSize,
                                                           const engine::Rgba& textColor,
                                                           int outlineSize,
                                                           const engine::Rgba& outlineColor,
                                                           std::string fontFile);
  // The game's font on an English (or unrecognised) or Chinese device; empty otherwise.
  static std::string getDefaultFontFile();

  // Makes the font smaller until the label fits in box; a side of 0 or less is not limited.
  // A label that fits already is left as it is. Longer translations stay on their buttons so.
  static void shrinkToFit(engine::Label* label, engine::Size box);

  static constexpr float kDefaultFontSize = 32;
};
