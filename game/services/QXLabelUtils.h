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
  // An outline only for an outline size of 1 or more; a thinner one for Arabic.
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

  // Arabic labels: the font's own line box is 2.1 font sizes high, half as much again as the
  // Latin one, so wrapped lines stand far apart; and outlines stay thin.
  static constexpr float kArabicLineSpacing = 1.45f;
  static constexpr int kArabicOutline = 3;
  // The outline size a label in that language (ISO 639-1) gets when asked for outlineSize.
  static int outlineSizeFor(const std::string& language, int outlineSize);

  static constexpr float kDefaultFontSize = 32;
};
