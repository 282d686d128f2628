/*
 * Stretches a region of a texture into an offscreen texture first, then copies the result one to
 * one into the renderer's current target with blending, tint, opacity and clip. A flipped region
 * takes a detour between the two copies: its pixels are read back, reordered in memory and
 * uploaded to a second texture. The offscreen textures are kept between draws and replaced by
 * larger ones when a draw needs more room, so a draw may use just the top left part of one.
 */
#include "engine/backends/sdl/StretchScratch.h"

#include <algorithm>

namespace engine::sdl {

StretchScratch::~StretchScratch() {
  for (const Room& room : stretched_)
    SDL_DestroyTexture(room.texture);
  if (turned_.texture != nullptr)
    SDL_DestroyTexture(turned_.texture);
}

SDL_Texture* StretchScratch::fit(SDL_Renderer* renderer, Room& room, Uint32 format, int access,
                                 int width, int height) {
  // Width and height are checked separately and each keeps its largest value: 100x20 followed by
  // 40x60 makes a 100x60 texture, which then serves both sizes.
  if (room.texture != nullptr && width <= room.width && height <= room.height)
    return room.texture;
  if (room.texture != nullptr)
    SDL_DestroyTexture(room.texture);
  room.width = std::max(width, room.width);
  room.height = std::max(height, room.height);
  room.format = format;
  room.texture = SDL_CreateTexture(renderer, format, access, room.width, room.height);
  // Forgetting the size after a failure lets the next call ask for no more than it needs.
  if (room.texture == nullptr)
    room.width = room.height = 0;
  return room.texture;
}

void StretchScratch::draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                          const SDL_Rect& target, int flip, SDL_BlendMode blend, SDL_Color color,
                          const SDL_Rect& clip) {
  Uint32 format = 0;
  if (target.w <= 0 || target.h <= 0 ||
      SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) {
    return;
  }
  auto room = std::find_if(stretched_.begin(), stretched_.end(),
                           [format](const Room& r) { return r.format == format; });
  if (room == stretched_.end()) {
    // push_back may move the rooms, so the iterator is taken again.
    stretched_.push_back(Room{nullptr, format, 0, 0});
    room = stretched_.end() - 1;
  }
  SDL_Texture* stretched =
      fit(renderer, *room, format, SDL_TEXTUREACCESS_TARGET, target.w, target.h);
  SDL_Texture* turned = flip == SDL_FLIP_NONE
                            ? nullptr
                            : fit(renderer, turned_, SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, target.w, target.h);
  if (stretched == nullptr || (flip != SDL_FLIP_NONE && turned == nullptr))
    return;
  SDL_Texture* into = SDL_GetRenderTarget(renderer);
  const SDL_Rect part{0, 0, target.w, target.h};
  // The pixels as they are, stretched: tint, opacity and blending come with the copy.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  // Without blending the copy overwrites what an earlier draw left in the scratch texture, so no
  // clear is needed.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  bool drawn = SDL_SetRenderTarget(renderer, stretched) == 0 &&
               SDL_RenderSetClipRect(renderer, nullptr) == 0 &&
               SDL_RenderCopy(renderer, texture, &source, &part) == 0;
  SDL_Texture* shown = stretched;
  if (drawn && flip != SDL_FLIP_NONE) {
    const auto w = static_cast<std::size_t>(target.w);
    const auto h = static_cast<std::size_t>(target.h);
    pixels_.resize(w * h);
    // The read takes the current render target, so it must come before the caller's target is
    // restored.
    drawn = SDL_RenderReadPixels(renderer, &part, SDL_PIXELFORMAT_ARGB8888, pixels_.data(),
                                 target.w * 4) == 0;
    const auto row = [&](std::size_t y) {
      return pixels_.begin() + static_cast<std::ptrdiff_t>(y * w);
    };
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
      for (std::size_t y = 0; y < h; ++y)
        std::reverse(row(y), row(y + 1));
    }
    if ((flip & SDL_FLIP_VERTICAL) != 0) {
      // Half the rows are enough: with 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
      for (std::size_t y = 0; y < h / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(h - 1 - y));
    }
    drawn = drawn && SDL_UpdateTexture(turned, &part, pixels_.data(), target.w * 4) == 0;
    shown = turned;
  }
  // The caller's target comes back even when a step above failed.
  SDL_SetRenderTarget(renderer, into);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (!drawn)
    return;
  SDL_RenderSetClipRect(renderer, &clip);
  SDL_SetTextureBlendMode(shown, blend);
  SDL_SetTextureColorMod(shown, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(shown, color.a);
  SDL_RenderCopy(renderer, shown, &part, &target);
}

}  // namespace engine::sdl
