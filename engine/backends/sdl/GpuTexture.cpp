/*
 * Checks the owning renderer before a texture is lent out or destroyed.
 */
#include "engine/backends/sdl/GpuTexture.h"

namespace engine::sdl {

GpuTexture::~GpuTexture() {
  if (owner_.expired()) {
    // Otherwise the destructor of copies would destroy textures SDL already freed.
    copies.forget();
    return;
  }
  if (texture_ != nullptr)
    SDL_DestroyTexture(texture_);
}

bool GpuTexture::belongsTo(const std::shared_ptr<SDL_Renderer>& renderer) const {
  // Two empty pointers also count as the same owner; expired() rules that out.
  return !owner_.owner_before(renderer) && !renderer.owner_before(owner_) && !owner_.expired();
}

SDL_Texture* GpuTexture::textureFor(const std::shared_ptr<SDL_Renderer>& renderer) const {
  return belongsTo(renderer) ? texture_ : nullptr;
}

}  // namespace engine::sdl
