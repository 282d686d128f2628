#pragma once

#include "engine/core/ImageDecoder.h"

#include <cstddef>
#include <optional>

namespace engine::sdl {

// Image sizes, needing no window. The size of a PNG that begins and ends as one should is read
// from its header, so the pixels are decoded once, by the renderer on the first draw; other
// files (a PNG cut short among them) are read whole by SDL_image.
class SdlImageDecoder : public ImageDecoder {
 public:
  std::optional<Size> pixelSize(const std::string& fullPath) override;
};

// The width and height in a PNG's header (its first 24 bytes), or nothing when the bytes are
// not the start of a PNG or give a size of zero or beyond 2^31 - 1.
std::optional<Size> pngHeaderSize(const unsigned char* bytes, std::size_t count);

}  // namespace engine::sdl
