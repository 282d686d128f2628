#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// Answers an image file's pixel size without a window. The host installs one in the backends
// record (engine/core/Backends.h): the SDL backend's reads with SDL_image, tests may use a fake.
// Without one, no image loads.
class ImageDecoder {
 public:
  virtual ~ImageDecoder() = default;
  // Width and height in pixels, or nothing (with one log line saying why) when the file cannot
  // be read as an image.
  virtual std::optional<Size> pixelSize(const std::string& fullPath) = 0;
};

}  // namespace engine
