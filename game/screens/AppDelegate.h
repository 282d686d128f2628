#pragma once

#include "engine/core/Application.h"
#include "engine/core/DesignResolution.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scene.h"

// The game's application: sets up the view and runs the splash or the menu first; in the
// background the frame loop stands still, the sounds pause and the screen keeps its match.
class AppDelegate : public engine::Application {
 public:
  static constexpr engine::Size designSize{750, 1334};
  static constexpr double frameInterval = 0.02;

  bool onLaunchFinished() override;
  void onBackground() override;
  void onForeground() override;
  // The design resolution follows the new frame, and the running scene is laid out again.
  void onFrameResized() override;

  // Every screen layer and panel of the scene places itself for the window as it is now.
  static void layOutAgain(engine::Scene* scene);

  // Tells the match screen how to make the menu and the help panel, which live above it.
  static void linkScreens();
  // Fixed height on frames relatively wider than the design size, fixed width otherwise.
  static engine::ResolutionPolicy policyFor(engine::Size frame);
};
