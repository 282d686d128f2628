/*
 * Sets up the stage once at launch (view, frame interval, design size), then runs the demo scene
 * on it, and stops and restarts the frame loop with the window's state.
 */
#include "app/desktop/DemoApplication.h"

#include "app/desktop/DemoScene.h"
#include "engine/core/Backends.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"

namespace zelmo::desktop {

bool DemoApplication::onLaunchFinished() {
  engine::Stage& stage = engine::Stage::instance();
  if (stage.view() == nullptr)
    stage.setView(engine::createView("Zelmo"));
  stage.setShowsStats(false);
  stage.setFrameInterval(0.02);
  const engine::Size frame = stage.frameSize();
  // A 1080x2400 frame has the ratio 0.45, below 0.562, so the width is fixed; 2048x1536 has 1.33,
  // so the height is.
  const bool wider = frame.width / frame.height > 750.0f / 1334.0f;
  stage.setDesignResolution({750, 1334}, wider ? engine::ResolutionPolicy::FixedHeight
                                               : engine::ResolutionPolicy::FixedWidth);
  // Built only now, because the scene lays itself out from the stage's visible size.
  engine::Scene* scene = createDemoScene();
  if (scene == nullptr)
    return false;
  stage.run(scene);
  return true;
}

void DemoApplication::onBackground() {
  engine::Log::info("demo", "background");
  engine::Stage::instance().stopFrameLoop();
}

void DemoApplication::onForeground() {
  engine::Log::info("demo", "foreground");
  engine::Stage::instance().startFrameLoop();
}

}  // namespace zelmo::desktop
