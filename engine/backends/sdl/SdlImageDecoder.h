#pragma once

#include "engine/core/ImageDecoder.h"

namespace engine::sdl {

// Image sizes read with SDL_image; needs no window.
class SdlImageDecoder : public ImageDecoder {
 public:
  std::optional<Size> pixelSize(const std::string& fullPath) override;
};

}  // namespace engine::sdl
