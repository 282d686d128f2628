#pragma once

#include "engine/backends/sdl/Letterbox.h"
#include "engine/backends/sdl/RendererChoice.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/VideoSession.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <string>

namespace engine::sdl {

// A resizable desktop window standing in for the phone's screen: the frame (the screen's
// pixels) is shown whole, scaled to fit the window and letterboxed.
class DesktopWindow {
 public:
  // The window starts as large as the desktop allows, in the frame's proportions, or at
  // windowSize (in window points) when one is given (a page's canvas). The log says which
  // renderer draws it and why.
  DesktopWindow(const std::string& title, Size frameSize,
                RendererChoice choice = RendererChoice::Automatic, Size windowSize = {});
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  void setTitle(const std::string& title);
  // The window's icon from an image file (full path); false, with a log line, when unreadable.
  bool setIcon(const std::string& imagePath);

  Size frameSize() const { return frameSize_; }
  // A new frame, shown from the next letterbox() on.
  void setFrameSize(Size frame) { frameSize_ = frame; }
  // The window's drawable pixels, as of now.
  Size drawableSize() const;
  // Sizes the window in window points, as a person dragging its edge would.
  void resize(Size points);
  // Where the frame lies in the window's drawable pixels, as of now.
  Letterbox letterbox() const;
  // Window coordinates of a mouse event in drawable pixels (they differ on high-density screens).
  PixelPoint toDrawable(int x, int y) const;

  SdlRenderer& renderer() { return *renderer_; }
  // Shows the frame drawn last: with the software renderer only the places it changed.
  void present();
  bool isMinimised() const;

 private:
  SDL_Renderer* makeRenderer(RendererChoice choice);

  VideoSession video_;
  Size frameSize_;
  WindowHandle window_;
  std::shared_ptr<SDL_Renderer> sdlRenderer_;
  std::unique_ptr<SdlRenderer> renderer_;
  bool software_ = false;
};

}  // namespace engine::sdl
