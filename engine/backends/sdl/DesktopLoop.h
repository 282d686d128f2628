#pragma once

#include "engine/backends/sdl/DesktopWindow.h"
#include "engine/backends/sdl/FrameRateCounter.h"
#include "engine/core/Application.h"

#include <functional>

namespace engine::sdl {

// Runs the application in a desktop window until the window is closed: launches it, then
// once per frame interval runs one FrameLoop::frame (events, step, show when drawn), sleeping
// until the next frame is due. While the stage stays quiet for longer than a frame (nothing
// moves on screen, the next timer is further off) it sleeps on its events until something is
// due, then gives the game the steps it slept through (FramePacer). The log says when the first
// frame was shown and, when asked, the frames shown a second, once a second.
class DesktopLoop {
 public:
  DesktopLoop(DesktopWindow& window, Application& application);

  // The process exit code: 0 after the window was closed, 1 when launching failed.
  int run();
  void setShowsFrameRate(bool shows) { showsFrameRate_ = shows; }
  // Work that the first frame does not need (the window's icon), done once it is shown.
  void setAfterFirstFrame(std::function<void()> work) { afterFirstFrame_ = std::move(work); }

 private:
  void noteFrameShown();

  DesktopWindow& window_;
  Application& application_;
  bool showsFrameRate_ = false;
  bool shownOne_ = false;
  FrameRateCounter frameRate_;
  std::function<void()> afterFirstFrame_;
};

}  // namespace engine::sdl
