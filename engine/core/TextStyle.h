#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {

// Start puts each line on the side its paragraph begins: the left, or the right for a
// paragraph whose first letter with a direction is right-to-left (Arabic, Hebrew).
enum class HorizontalAlignment { Left, Center, Right, Start };

// Everything that decides how a label's text looks and how big it is.
struct TextStyle {
  std::string text;
  std::string fontFile;  // full path of a TrueType file; empty selects the system font
  float fontSize = 32;
  Rgba textColor;
  int outlineSize = 0;  // in pixels; 0 or less is no outline
  Rgba outlineColor{0, 0, 0, 255};
  float lineWidth = 0;  // 0: one line per '\n'; otherwise wrap at this width, height unbounded
  // Distance between the baselines of two lines, in font sizes; 0 keeps the font's own.
  float lineSpacing = 0;
  HorizontalAlignment alignment = HorizontalAlignment::Start;
  // ISO 639-1 code of the language the text is written in, or empty. It settles the system
  // font where the characters alone cannot: Japanese written in kanji only is not Chinese.
  std::string language;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace engine
