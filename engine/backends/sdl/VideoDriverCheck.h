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

// The display that the environment names (WAYLAND_DISPLAY, else DISPLAY), as "DISPLAY=:1",
// when SDL fell back on a driver that draws nowhere although one is named: a display server
// started just before the game may not answer yet, so it is worth asking again. Empty when
// none is named or the fallback was asked for.
std::string displayWorthWaitingFor(std::string_view driver, const Environment& environment);

// The drivers for SDL to try, in its own order (compiledIn), without Wayland when it has no
// socket to find (WAYLAND_DISPLAY not a path and XDG_RUNTIME_DIR not set): trying it then only
// prints libwayland's "XDG_RUNTIME_DIR is invalid" line, as under a virtual X display. Empty
// when SDL's own choice stands: SDL_VIDEODRIVER is given, or nothing is left out.
std::string videoDriversToTry(const std::vector<std::string>& compiledIn,
                              const Environment& environment);

}  // namespace engine::sdl
