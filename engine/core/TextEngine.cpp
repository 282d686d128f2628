#include "engine/core/TextEngine.h"

namespace engine {

namespace {
std::unique_ptr<TextEngine>& installedEngine() {
  static std::unique_ptr<TextEngine> engine;
  return engine;
}
}  // namespace

TextBitmap TextEngine::rasterize(const TextStyle&, float) {
  return {};
}

void setTextEngine(std::unique_ptr<TextEngine> engine) {
  installedEngine() = std::move(engine);
}

TextEngine* textEngine() {
  return installedEngine().get();
}

}  // namespace engine
