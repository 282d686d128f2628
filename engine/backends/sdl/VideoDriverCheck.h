#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// SDL falls back on drivers that show nothing ("offscreen", "dummy") when no display can be
// reached. A window on one of those is an invisible program that never ends, so it is only
// accepted when SDL_VIDEODRIVER asked for that driver by name (tests do).
bool drawsNowhere(std::string_view driver, std::string_view requested);

using Environment = std::function<const char*(const char* name)>;

// The drivers for SDL to try, in its own order (compiledIn), without Wayland when it has no
// socket to find (WAYLAND_DISPLAY not a path and XDG_RUNTIME_DIR not set): trying it then only
// prints libwayland's "XDG_RUNTIME_DIR is invalid" line, as under a virtual X display. Empty
// when SDL's own choice stands: SDL_VIDEODRIVER is given, or nothing is left out.
std::string videoDriversToTry(const std::vector<std::string>& compiledIn,
                              const Environment& environment);

}  // namespace engine::sdl
