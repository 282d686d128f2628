/*
 * Opens each combination of face, pixel size, outline and direction once and hands out the same
 * pointer afterwards.
 */
#include "engine/backends/sdl/FontCache.h"

#include "engine/platform/Log.h"

namespace engine::sdl {

TTF_Font* FontCache::font(const FontFace& face, int pixelSize, int outline, bool rightToLeft) {
  const Key key{face.path, face.index, pixelSize, outline, rightToLeft};
  if (auto found = fonts_.find(key); found != fonts_.end())
    return found->second.get();
  FontHandle opened(TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index));
  if (!opened) {
    // An unseen path starts as false here, so only its first failure is logged, whatever the size.
    if (!reportedFailures_[face.path]) {
      reportedFailures_[face.path] = true;
      Log::warn("sdl", "cannot open font %s: %s", face.path.c_str(), TTF_GetError());
    }
    return nullptr;
  }
  // These settings change the font object itself, hence their place in the key.
  TTF_SetFontOutline(opened.get(), outline);
  TTF_SetFontDirection(opened.get(), rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(opened.get(), rightToLeft ? "Arab" : "Zzzz");
  TTF_Font* raw = opened.get();
  fonts_.emplace(key, std::move(opened));
  return raw;
}

}  // namespace engine::sdl
