/*
 * Starts SDL video and events for as long as a session lives, first narrowing the list of drivers
 * SDL may try.
 */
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

bool startVideo() {
  // Must come first, since SDL reads the hint while it starts the video subsystem.
  chooseDrivers();
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

}  // namespace

VideoSession::VideoSession() : ok_(startVideo()) {
  if (!ok_)
    Log::error("sdl", "no video: %s", SDL_GetError());
}

VideoSession::~VideoSession() {
  // SDL counts subsystem starts, so only a session that started them may give them back.
  if (ok_)
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace engine::sdl
