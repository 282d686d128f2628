#include "engine/backends/sdl/VideoDriverCheck.h"

#include <strings.h>

namespace engine::sdl {

namespace {

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

bool drawsNowhere(std::string_view driver, std::string_view requested) {
  if (!sameName(driver, "offscreen") && !sameName(driver, "dummy"))
    return false;
  // SDL_VIDEODRIVER may list several drivers, separated by commas.
  std::size_t start = 0;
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

}  // namespace engine::sdl
