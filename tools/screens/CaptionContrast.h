#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Stage;
}

namespace screens {

// Where a shown label lies in a frame, in frame pixels (left and top inclusive, right and
// bottom exclusive), with the colour of its letters.
struct CaptionBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  engine::Rgba color;
  std::string text;
};

// The labels a player sees on the running scene: every shown label with a text, or, while a
// panel is open, those of the front panel and of what is drawn over it (toasts).
std::vector<CaptionBox> shownCaptions(const engine::Stage& stage);

// One caption a line: left, top, right, bottom, r,g,b, then the text with its tabs and line
// breaks made spaces.
bool writeCaptions(const std::vector<CaptionBox>& captions, const std::string& path);
std::optional<std::vector<CaptionBox>> readCaptions(const std::string& path);

// A frame's pixels, row by row from the top.
struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<engine::Rgba> pixels;
  engine::Rgba at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};
std::optional<FramePixels> readPng(const std::string& path);

// WCAG's relative luminance and contrast ratio (1 to 21).
double relativeLuminance(engine::Rgba color);
double contrastRatio(engine::Rgba a, engine::Rgba b);

// What a caption's letters are read against: the pixels just around the letters' fill (two
// pixels out, past the anti-aliased edge). That is the outline where there is one, and the
// picture behind otherwise.
struct CaptionReading {
  int fillPixels = 0;   // pixels of the letters' own colour; 0 when none were found
  engine::Rgba around;  // the median of the ring's luminance, as a colour
  double contrast = 0;  // the letters' colour against `around`
};
CaptionReading readCaption(const FramePixels& frame, const CaptionBox& caption);

}  // namespace screens
