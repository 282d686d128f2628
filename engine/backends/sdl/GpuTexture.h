#pragma once

#include "engine/backends/sdl/ScaledCopies.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/render/BackendData.h"

#include <memory>

namespace engine::sdl {

// An SDL texture attached to an engine texture or label. SDL frees a renderer's textures with
// the renderer, so this keeps only a weak link to it and frees the texture itself only while
// the renderer lives.
class GpuTexture : public BackendData {
 public:
  GpuTexture(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* texture)
      : owner_(std::move(owner)), texture_(texture) {}
  ~GpuTexture() override;
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  // Null when loading failed, or when the texture belongs to another (or a gone) renderer.
  SDL_Texture* textureFor(const std::shared_ptr<SDL_Renderer>& renderer) const;
  bool belongsTo(const std::shared_ptr<SDL_Renderer>& renderer) const;

  // What a label's pixels were made from.
  unsigned revision = 0;
  float scale = 0;
  // An image without a single transparent pixel.
  bool opaque = false;
  // Its regions at the sizes the frames draw them.
  ScaledCopies copies;

 private:
  std::weak_ptr<SDL_Renderer> owner_;
  SDL_Texture* texture_;
};

}  // namespace engine::sdl
