#pragma once

#include "engine/backends/sdl/GpuTexture.h"
#include "engine/backends/sdl/SdlHandles.h"

namespace engine::sdl {

// A cached node's picture: a target texture of the renderer and the target pixels it covers,
// with the mapping from design points to target pixels it was drawn under.
struct RenderedPicture : public BackendData {
  RenderedPicture(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* made, SDL_Rect covered)
      : texture(std::move(owner), made), area(covered) {}

  GpuTexture texture;
  SDL_Rect area;  // target pixels
  // Target pixels of the design points (0, 0) and (1, 1), and the frame: the mapping.
  SDL_FPoint origin{0, 0};
  SDL_FPoint unit{0, 0};
  SDL_Rect frame{0, 0, 0, 0};
};

}  // namespace engine::sdl
