#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {
class Scene;
}

namespace zelmo::web {

// What a player sees, as JSON for the browser tests: the texts on the screen (with the count of
// their characters that the font cannot draw), the buttons and, in a match, the seat on turn,
// the board picture's box, every piece's hole and the moves open to a person on turn; places in
// CSS pixels of the canvas.
std::string describeScreen(engine::Scene* scene, float cssPerFramePixel);

}  // namespace zelmo::web
