#pragma once

#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Stage;
}

namespace engine::sdl {

// A frame-sized picture drawn with SDL's software renderer: no display, no window.
class OffscreenTarget {
 public:
  // The stage's frame size, in pixels.
  explicit OffscreenTarget(const Stage& stage);
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool ok() const { return renderer_ != nullptr; }

  // Draws the stage's running scene as it stands, without stepping time.
  bool draw(Stage& stage);
  bool writePng(const std::string& path);
  // Off: cached nodes draw their subtrees directly instead of from kept pictures.
  void setKeepsPictures(bool keeps) {
    if (renderer_)
      renderer_->setKeepsPictures(keeps);
  }

  // Off: every frame is drawn whole instead of only where it changed.
  void setDrawsChangesOnly(bool only) {
    if (renderer_)
      renderer_->setDrawsChangesOnly(only);
  }
  // The next draw draws the whole frame.
  void invalidate() {
    if (renderer_)
      renderer_->invalidate();
  }
  // Where the last draw drew: the whole frame, or only these rectangles (none: nothing).
  bool drewWhole() const { return !renderer_ || renderer_->drewWhole(); }
  const std::vector<SDL_Rect>& changedRects() const { return renderer_->changedRects(); }
  // Where the draws since the last `markShown` drew, together (what a window must show).
  bool unshownWhole() const { return !renderer_ || renderer_->unshownWhole(); }
  const std::vector<SDL_Rect>& unshownRects() const { return renderer_->unshownRects(); }
  void markShown() {
    if (renderer_)
      renderer_->markShown();
  }

  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }
  // Frame pixel (x right, y down); nothing outside the frame.
  std::optional<Rgba> pixel(int x, int y) const;

 private:
  SurfaceHandle surface_;
  std::shared_ptr<SDL_Renderer> sdlRenderer_;
  std::unique_ptr<SdlRenderer> renderer_;
};

// Draws the running scene of the stage into a PNG of the frame size at path.
bool renderStageToPng(Stage& stage, const std::string& path);

}  // namespace engine::sdl
