/*
 * Holds the single process-wide decoder; installing another destroys the previous one, so a
 * pointer from imageDecoder() lasts only until then.
 */
#include "engine/core/ImageDecoder.h"

namespace engine {

namespace {
std::unique_ptr<ImageDecoder>& installedDecoder() {
  static std::unique_ptr<ImageDecoder> decoder;
  return decoder;
}
}  // namespace

void setImageDecoder(std::unique_ptr<ImageDecoder> decoder) {
  installedDecoder() = std::move(decoder);
}

ImageDecoder* imageDecoder() {
  return installedDecoder().get();
}

}  // namespace engine
