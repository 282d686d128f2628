#pragma once

#include <SDL.h>

#include <string>

namespace engine::sdl {

// Writes a surface as a PNG file at exactly that path; false (and a log line) on failure.
bool writePng(SDL_Surface& surface, const std::string& path);

}  // namespace engine::sdl
