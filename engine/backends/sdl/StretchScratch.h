#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

// Where a region that is not kept at its drawn size (a pulse through many sizes) is stretched
// on each draw: textures that grow to the largest size asked and are used again, instead of
// the surfaces SDL's software renderer makes and clears for every stretched or flipped copy.
// The region is stretched as a kept copy of it would be (ScaledCopies), turned over in memory
// when flipped, and copied one to one. Its textures belong to the renderer of the first draw,
// which must outlive it.
class StretchScratch {
 public:
  StretchScratch() = default;
  StretchScratch(const StretchScratch&) = delete;
  StretchScratch& operator=(const StretchScratch&) = delete;
  ~StretchScratch();

  // Draws `source` of `texture` stretched to `target` (whole pixels) and flipped into the
  // renderer's current target, under `clip`, blended with `blend`, `color` and its alpha.
  void draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
            const SDL_Rect& target, int flip, SDL_BlendMode blend, SDL_Color color,
            const SDL_Rect& clip);

 private:
  struct Room {
    SDL_Texture* texture = nullptr;
    Uint32 format = 0;
    int width = 0;
    int height = 0;
  };
  // A texture of the format, at least width x height; null on failure.
  SDL_Texture* fit(SDL_Renderer* renderer, Room& room, Uint32 format, int access, int width,
                   int height);

  std::vector<Room> stretched_;  // target textures, one for each format of the regions' textures
  Room turned_;                  // ARGB8888, the flipped pixels
  std::vector<Uint32> pixels_;
};

}  // namespace engine::sdl
