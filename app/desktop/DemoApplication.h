#pragma once

#include "engine/core/Application.h"

namespace zelmo::desktop {

// Shows what the desktop backend draws (pictures, turns, translucent layers, outlined text in
// several scripts) until the game's screens take over.
class DemoApplication : public engine::Application {
 public:
  bool onLaunchFinished() override;
  void onBackground() override;
  void onForeground() override;
};

}  // namespace zelmo::desktop
