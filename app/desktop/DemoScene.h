#pragma once

#include "engine/core/Scene.h"

namespace zelmo::desktop {

// The demo scene, autoreleased; missing resources leave their parts out.
engine::Scene* createDemoScene();

}  // namespace zelmo::desktop
