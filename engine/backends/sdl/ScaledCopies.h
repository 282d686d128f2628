#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

// A region at its drawn size, and which of its pixels show: `shown` holds every pixel that is
// not fully transparent, `core` (inside it, maybe empty) only fully opaque ones.
struct ScaledCopy {
  SDL_Texture* texture = nullptr;
  SDL_Rect shown{0, 0, 0, 0};
  SDL_Rect core{0, 0, 0, 0};
  std::uint64_t madeOnFrame = 0;
};

// A part of a copy drawn one to one: its pixels in the copy, where they go, how they blend.
struct CopyPart {
  SDL_Rect part;
  SDL_Rect to;
  SDL_BlendMode blend;
};

// The parts that draw a copy one to one with its top-left at `at`: with blending, an untinted,
// fully opaque draw copies its opaque core plainly and blends only the rim around it (several
// times cheaper than blending it all, and the same pixels); nothing of its transparent margin.
std::vector<CopyPart> scaledCopyParts(const ScaledCopy& copy, SDL_Point at, SDL_BlendMode blend,
                                      SDL_Color color);

// Regions of one texture kept at the size a frame draws them, so that the frame copies them
// one to one instead of stretching them on every draw (SDL's software renderer stretches into
// a fresh surface per call). A region is kept from the second frame that draws it at the same
// size: a size that changes every frame and never comes back is never kept, while a pulse keeps
// the few sizes it goes through. A copy may be flipped, as a region drawn upside down is. A copy
// nobody drew for a while goes. The copies belong to the texture's renderer and go with the
// texture.
class ScaledCopies {
 public:
  ScaledCopies() = default;
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;
  ~ScaledCopies();

  // The copy of `source` (texture pixels) at width x height, or null (draw it stretched) while
  // it is not kept. `frame` counts the renderer's frames.
  const ScaledCopy* find(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                         int width, int height, std::uint64_t frame, int flip = SDL_FLIP_NONE);
  // Before the renderer goes (it frees its textures itself): forget the copies.
  void forget() { copies_.clear(); }
  std::size_t keptCount() const;

 private:
  struct Copy {
    SDL_Rect source;
    int width = 0;
    int height = 0;
    int flip = SDL_FLIP_NONE;
    std::uint64_t firstDrawn = 0;
    std::uint64_t lastDrawn = 0;
    ScaledCopy made;
  };
  void dropUnused(std::uint64_t frame);
  long keptPixels() const;

  std::vector<Copy> copies_;
};

// Stretches `source` of `texture` into a new target texture of width x height with the
// renderer's own linear filter, exactly as a stretched draw of it would; null on failure.
SDL_Texture* stretchedCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                           int width, int height);

}  // namespace engine::sdl
