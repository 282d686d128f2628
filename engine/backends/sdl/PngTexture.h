#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace engine::sdl {

// A PNG file decoded by libpng row by row straight into the pixels of a new texture. Through
// SDL_image a picture was decoded into a surface, then copied into the texture: two frames of
// pixels at once, both cleared first. A file with alpha gives an RGBA32 texture, as SDL gives
// it; an opaque file one in the software target's own format, its alpha full, so that drawing
// it converts nothing. Either draws the pixels it drew through SDL_image.
constexpr Uint32 kDecodedFormatWithAlpha = SDL_PIXELFORMAT_RGBA32;
constexpr Uint32 kDecodedOpaqueFormat = SDL_PIXELFORMAT_ARGB8888;

struct DecodedPng {
  SDL_Texture* texture = nullptr;
  bool opaque = false;  // no pixel lets anything through
};

// Nothing, and no log line, when the file is not a PNG read in one pass (an interlaced one, a
// broken one), has a see-through colour (SDL_image keys it) or no texture can be locked: the caller
// then loads it through SDL_image, which says what is wrong. Meant for the software renderer, whose
// texture pixels are the locked ones; a streaming texture of another renderer keeps a second copy
// of its pixels.
std::optional<DecodedPng> decodePngIntoTexture(SDL_Renderer* renderer, const std::string& path);

}  // namespace engine::sdl
