/*
 * Default rasterize() returns a 0 x 0 bitmap, so measuring-only engines need not override it.
 */
#include "engine/core/TextEngine.h"

namespace engine {

TextBitmap TextEngine::rasterize(const TextStyle&, float) {
  return {};
}

}  // namespace engine
