/*
 * Judges SDL's choice of video driver from driver names and the environment, without calling SDL.
 * The environment is passed in as a function, and its null for an unset variable is handled here.
 */
#include "engine/backends/sdl/VideoDriverCheck.h"

#include <strings.h>

namespace engine::sdl {

namespace {

// The sizes are compared first because a string_view need not end in a null byte and strncasecmp
// must stay within both.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

bool drawsNowhere(std::string_view driver, std::string_view requested) {
  if (!sameName(driver, "offscreen") && !sameName(driver, "dummy"))
    return false;
  // SDL_VIDEODRIVER may list several drivers, separated by commas.
  std::size_t start = 0;
  // With "x11,dummy" the pieces are "x11" and "dummy", so the driver "dummy" counts as asked for.
  // An empty list gives one empty piece, which matches neither driver.
  while (start <= requested.size()) {
    const std::size_t comma = requested.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? requested.size() : comma;
    if (sameName(requested.substr(start, end - start), driver))
      return false;
    if (comma == std::string_view::npos)
      break;
    start = comma + 1;
  }
  return true;
}

std::string displayWorthWaitingFor(std::string_view driver, const Environment& environment) {
  const char* requested = environment("SDL_VIDEODRIVER");
  if (!drawsNowhere(driver, requested != nullptr ? requested : ""))
    return {};
  for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* value = environment(name);
    // A variable set to an empty string counts as not set.
    if (value != nullptr && value[0] != '\0')
      return std::string(name) + "=" + value;
  }
  return {};
}

std::string videoDriversToTry(const std::vector<std::string>& compiledIn,
                              const Environment& environment) {
  const auto isPath = [](const char* value) { return value != nullptr && value[0] == '/'; };
  const char* requested = environment("SDL_VIDEODRIVER");
  if ((requested != nullptr && requested[0] != '\0') || isPath(environment("WAYLAND_DISPLAY")) ||
      isPath(environment("XDG_RUNTIME_DIR"))) {
    return {};
  }
  std::string drivers;
  bool leftOut = false;
  for (const std::string& driver : compiledIn) {
    if (sameName(driver, "wayland")) {
      leftOut = true;
      continue;
    }
    drivers += (drivers.empty() ? "" : ",") + driver;
  }
  // {"x11", "wayland", "dummy"} gives "x11,dummy"; without "wayland" in the list the result is
  // empty.
  return leftOut ? drivers : std::string();
}

}  // namespace engine::sdl
