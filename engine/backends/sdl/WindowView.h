#pragma once

#include "engine/backends/sdl/DesktopWindow.h"
#include "engine/core/View.h"

namespace engine::sdl {

// The engine's view of a desktop window; the window outlives it.
class WindowView : public View {
 public:
  WindowView(DesktopWindow& window, std::string title) : window_(window), title_(std::move(title)) {
    window_.setTitle(title_);
  }
  Size frameSize() const override { return window_.frameSize(); }
  const std::string& title() const override { return title_; }

 private:
  DesktopWindow& window_;
  std::string title_;
};

}  // namespace engine::sdl
