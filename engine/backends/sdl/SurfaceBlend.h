#pragma once

#include <SDL.h>

namespace engine::sdl {

// Draws src over dst at (x, y) with straight (not premultiplied) alpha, clipped to dst. Both
// surfaces must be ARGB8888. SDL's own blit would darken the edges of glyphs drawn onto a
// transparent surface.
void blendOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y);

}  // namespace engine::sdl
