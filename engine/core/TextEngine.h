#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/TextStyle.h"

namespace engine {

// Pixels of rendered text: width x height, RGBA, rows top to bottom.
struct TextBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Measures (and, for renderers, rasterises) label text. The host installs one in the backends
// record (engine/core/Backends.h); without one, labels measure as zero size.
class TextEngine {
 public:
  virtual ~TextEngine() = default;
  // Content size in design points.
  virtual Size measure(const TextStyle& style) = 0;
  // Pixels for drawing at `scale` pixels per design point; the default draws nothing.
  virtual TextBitmap rasterize(const TextStyle& style, float scale);
  // Lets go of what it keeps for speed (open fonts at the sizes the scene before drew); the
  // next text loads what it needs.
  virtual void dropUnused() {}
};

}  // namespace engine
