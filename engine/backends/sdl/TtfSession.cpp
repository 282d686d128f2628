/*
 * Pairs each successful TTF_Init with one TTF_Quit; a failed start is logged and never undone.
 */
#include "engine/backends/sdl/TtfSession.h"

#include "engine/platform/Log.h"

#include <SDL_ttf.h>

namespace engine::sdl {

TtfSession::TtfSession() : ok_(TTF_Init() == 0) {
  if (!ok_)
    Log::error("sdl", "SDL_ttf failed to start: %s", TTF_GetError());
}

TtfSession::~TtfSession() {
  if (ok_)
    TTF_Quit();
}

}  // namespace engine::sdl
