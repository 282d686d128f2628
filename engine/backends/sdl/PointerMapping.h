#pragma once

#include "engine/backends/sdl/Letterbox.h"
#include "engine/core/DesignResolution.h"
#include "engine/core/Geometry.h"

#include <optional>

namespace engine::sdl {

// A window pixel (as the mouse reports it) in design points; nothing on the bars beside the frame.
std::optional<Vec2> windowToDesign(PixelPoint window, const Letterbox& letterbox,
                                   const DesignResolution& resolution);

}  // namespace engine::sdl
