#pragma once

#include "engine/backends/sdl/DesktopWindow.h"
#include "engine/backends/sdl/EventTranslator.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace engine::sdl {

// One frame of the application in a window: the window's events, then one step of the stage
// (which draws when something changed) and the frame shown when one was drawn. The desktop loop
// calls frame() once per frame interval; the browser calls it from each animation frame with the
// time that really passed.
class FrameLoop {
 public:
  // How the frame meets the window. A desktop window stands for a phone of a chosen screen,
  // so its frame keeps that size between bars; a page's canvas is the screen itself, so the
  // frame follows it and the application lays out again (Application::onFrameResized).
  enum class Fit { Letterbox, FollowWindow };

  FrameLoop(DesktopWindow& window, Application& application, Fit fit = Fit::Letterbox);
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;
  ~FrameLoop();

  // Gives the stage the window's renderer and launches the application; false when launching
  // failed.
  bool start();
  // False once the window was closed (the application went to the background first).
  bool frame(double dt);
  // Steps the stage `steps` times by dt without taking events: the frames a sleeping loop
  // slept through. What they drew is shown by the next frame().
  void catchUp(double dt, int steps);
  // Nothing to draw: the window is minimised or the stage's frame loop is stopped.
  bool idle() const;
  // True when the last frame() showed a drawn frame.
  bool showedFrame() const { return showedFrame_; }

 private:
  bool deliverEvents();
  // Fit::FollowWindow: a window of a new size gets a frame of that size.
  void followWindow();
  void stepStage(double dt);

  DesktopWindow& window_;
  Application& application_;
  Fit fit_;
  EventTranslator translator_;
  Letterbox shownBox_{0, 0, 0, 0};
  bool started_ = false;
  bool showedFrame_ = false;
  bool drawnUnshown_ = false;
};

// What the scene before left behind, once it is gone and before the next frame draws: the
// images and the fonts nothing holds or asked for any more.
void dropWhatScenesLeft();

// The step for a frame that came elapsedSeconds after the last one: the real time, so the game
// runs at its speed at any refresh rate, within 1/240 s and 0.1 s, so a stall (a hidden tab, a
// slow phone) does not jump the game ahead.
double clampFrameTime(double elapsedSeconds);

}  // namespace engine::sdl
