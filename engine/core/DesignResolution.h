#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
  // The design height is kept and the width follows the frame's aspect ratio.
  FixedHeight,
  // The design width is kept and the height follows the frame's aspect ratio.
  FixedWidth,
};

// How design points map onto the frame: the whole frame is visible, uniformly scaled.
struct DesignResolution {
  Size frameSize{750, 1334};  // pixels
  Size designSize{750, 1334};
  ResolutionPolicy policy = ResolutionPolicy::FixedWidth;

  // The window size in design points.
  Size visibleSize() const;
  Vec2 visibleOrigin() const { return {0, 0}; }
  // Pixels per design point.
  float scale() const;
  // Frame pixels (origin top-left, y down) to design points (origin bottom-left, y up).
  Vec2 frameToDesign(Vec2 pixel) const;
  Vec2 designToFrame(Vec2 point) const;
};

}  // namespace engine
