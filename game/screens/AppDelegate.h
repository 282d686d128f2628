#pragma once

#include "engine/core/Application.h"
#include "engine/core/DesignResolution.h"
#include "engine/core/Geometry.h"

// The game's application: sets up the view and runs the splash or the menu first; in the
// background the frame loop stands still, the sounds pause and the screen keeps its match.
class AppDelegate : public engine::Application {
 public:
  static constexpr engine::Size designSize{750, 1334};
  static constexpr double frameInterval = 0.02;

  bool onLaunchFinished() override;
  void onBackground() override;
  void onForeground() override;

  // Tells the match screen how to make the menu and the help panel, which live above it.
  static void linkScreens();
  // Fixed height on frames relatively wider than the design size, fixed width otherwise.
  static engine::ResolutionPolicy policyFor(engine::Size frame);
};
