#include "engine/backends/sdl/VideoSession.h"

#include "engine/backends/sdl/VideoDriverCheck.h"
#include "engine/platform/Log.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

namespace {

// Before SDL picks a driver: leave out the drivers that cannot reach a display here.
void chooseDrivers() {
#ifdef SDL_HINT_VIDEODRIVER
  std::vector<std::string> compiledIn;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
    compiledIn.emplace_back(SDL_GetVideoDriver(i));
  const std::string drivers =
      videoDriversToTry(compiledIn, [](const char* name) { return std::getenv(name); });
  // An empty list means SDL should choose, so the hint is left untouched.
  if (!drivers.empty())
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
#endif
}

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// A display server started just before the game (a virtual one in a script) may not take
// connections yet; SDL then falls back on a driver that draws nowhere. The display is asked
// again for a few seconds before the game gives up on it.
bool startVideo() {
  chooseDrivers();
  const auto environment = [](const char* name) { return std::getenv(name); };
  constexpr Uint32 kWaits[] = {100, 200, 400, 800, 1500};
  for (const Uint32 wait : kWaits) {
    if (SDL_InitSubSystem(kSubsystems) != 0)
      return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string display =
        displayWorthWaitingFor(driver != nullptr ? driver : "", environment);
    if (display.empty())
      return true;
    Log::warn("sdl", "the display of %s does not answer; asking again in %u ms",
              Log::printable(display).c_str(), static_cast<unsigned>(wait));
    SDL_QuitSubSystem(kSubsystems);
    SDL_Delay(wait);
  }
  return SDL_InitSubSystem(kSubsystems) == 0;
}

}  // namespace

VideoSession::VideoSession() : ok_(startVideo()) {
  if (!ok_)
    Log::error("sdl", "no video: %s", SDL_GetError());
}

VideoSession::~VideoSession() {
  if (ok_)
    SDL_QuitSubSystem(kSubsystems);
}

}  // namespace engine::sdl
