#pragma once

#include "engine/backends/sdl/DesktopWindow.h"
#include "engine/backends/sdl/EventTranslator.h"
#include "engine/core/Application.h"

namespace engine::sdl {

// Runs the application in a desktop window until the window is closed: launches it, then
// once per frame interval delivers the window's events, steps the stage (which draws) and
// shows the frame, sleeping until the next frame is due.
class DesktopLoop {
 public:
  DesktopLoop(DesktopWindow& window, Application& application);

  // The process exit code: 0 after the window was closed, 1 when launching failed.
  int run();

 private:
  bool deliverEvents();  // false once the window is closed
  void waitForNextFrame(double interval);

  DesktopWindow& window_;
  Application& application_;
  EventTranslator translator_;
  Uint64 nextFrame_ = 0;
};

}  // namespace engine::sdl
