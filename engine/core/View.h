#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// The surface the game is shown on: a desktop window, an Android surface, or nothing.
class View {
 public:
  virtual ~View() = default;
  virtual Size frameSize() const = 0;  // pixels
  virtual const std::string& title() const = 0;
};

// A view without a window, of a given frame size.
class HeadlessView : public View {
 public:
  HeadlessView(std::string title, Size frameSize)
      : title_(std::move(title)), frameSize_(frameSize) {}
  Size frameSize() const override { return frameSize_; }
  const std::string& title() const override { return title_; }

 private:
  std::string title_;
  Size frameSize_;
};

// How a host makes its view; installed in the backends record (engine/core/Backends.h), which
// also has createView().
using ViewFactory = std::function<std::unique_ptr<View>(const std::string& title)>;

}  // namespace engine
