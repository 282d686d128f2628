#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// Answers an image file's pixel size without a window. Installed once, globally; the SDL
// backend installs one on SDL_image, tests may install a fake. Without one, no image loads.
class ImageDecoder {
 public:
  virtual ~ImageDecoder() = default;
  // Width and height in pixels, or nothing when the file cannot be read as an image.
  virtual std::optional<Size> pixelSize(const std::string& fullPath) = 0;
};

void setImageDecoder(std::unique_ptr<ImageDecoder> decoder);
ImageDecoder* imageDecoder();

}  // namespace engine
