#pragma once

#include <string_view>

namespace engine::sdl {

// SDL falls back on drivers that show nothing ("offscreen", "dummy") when no display can be
// reached. A window on one of those is an invisible program that never ends, so it is only
// accepted when SDL_VIDEODRIVER asked for that driver by name (tests do).
bool drawsNowhere(std::string_view driver, std::string_view requested);

}  // namespace engine::sdl
