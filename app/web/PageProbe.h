#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {
class Scene;
}

namespace zelmo::web {

// What a player sees, for the browser tests: the texts on the screen and, in a match, the seat on
// turn, every piece's hole and the moves open to a person on turn, placed in CSS pixels of the
// canvas. designToCss maps design points there.
std::string describeScreen(engine::Scene* scene, float cssPerFramePixel);

}  // namespace zelmo::web
