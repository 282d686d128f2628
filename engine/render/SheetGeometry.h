#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

// The brace notation of sprite-sheet property lists: "{x,y}" and "{{x,y},{w,h}}".
std::optional<Vec2> parseSheetPoint(std::string_view text);
std::optional<Size> parseSheetSize(std::string_view text);
std::optional<Rect> parseSheetRect(std::string_view text);

}  // namespace engine
