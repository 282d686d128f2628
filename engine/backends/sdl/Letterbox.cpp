/*
 * Fits a frame into a window with one scale for both axes, and converts points between the two.
 */
#include "engine/backends/sdl/Letterbox.h"

#include <algorithm>

namespace engine::sdl {

Letterbox::Letterbox(int windowWidth, int windowHeight, int frameWidth, int frameHeight)
    : frameWidth_(std::max(1, frameWidth)), frameHeight_(std::max(1, frameHeight)) {
  // Sides are at least 1, so the scale stays above zero and windowToFrame can divide by it.
  const float windowW = static_cast<float>(std::max(1, windowWidth));
  const float windowH = static_cast<float>(std::max(1, windowHeight));
  scale_ = std::min(windowW / static_cast<float>(frameWidth_),
                    windowH / static_cast<float>(frameHeight_));
  // Needs scale_ set already. A 750 x 1334 frame in a 1000 x 1334 window has scale 1 and offsets
  // 125 and 0.
  offsetX_ = (windowW - shownWidth()) / 2;
  offsetY_ = (windowH - shownHeight()) / 2;
}

PixelPoint Letterbox::windowToFrame(PixelPoint window) const {
  return {(window.x - offsetX_) / scale_, (window.y - offsetY_) / scale_};
}

PixelPoint Letterbox::frameToWindow(PixelPoint frame) const {
  return {frame.x * scale_ + offsetX_, frame.y * scale_ + offsetY_};
}

bool Letterbox::isInsideFrame(PixelPoint window) const {
  const PixelPoint frame = windowToFrame(window);
  return frame.x >= 0 && frame.y >= 0 && frame.x < static_cast<float>(frameWidth_) &&
         frame.y < static_cast<float>(frameHeight_);
}

}  // namespace engine::sdl
