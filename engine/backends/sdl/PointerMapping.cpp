/*
 * Maps a pointer position back through letterbox and design resolution; the bar test comes first,
 * so points there are never converted.
 */
#include "engine/backends/sdl/PointerMapping.h"

namespace engine::sdl {

std::optional<Vec2> windowToDesign(PixelPoint window, const Letterbox& letterbox,
                                   const DesignResolution& resolution) {
  if (!letterbox.isInsideFrame(window))
    return std::nullopt;
  const PixelPoint frame = letterbox.windowToFrame(window);
  return resolution.frameToDesign({frame.x, frame.y});
}

}  // namespace engine::sdl
