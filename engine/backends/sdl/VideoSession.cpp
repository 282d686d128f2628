#include "engine/backends/sdl/VideoSession.h"

#include "engine/platform/Log.h"

#include <SDL.h>

namespace engine::sdl {

VideoSession::VideoSession() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
  if (!ok_)
    Log::error("sdl", "no video: %s", SDL_GetError());
}

VideoSession::~VideoSession() {
  if (ok_)
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace engine::sdl
