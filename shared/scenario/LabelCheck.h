#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace scenario {

// What is wrong with the shown labels of the running scene, one line each: a label that does
// not lie inside the picture or button carrying it, or that its font cannot draw. The
// carrier is the nearest ancestor picture (sprite, nine-patch) or button whose area holds the
// label's centre, else the window; captions placed under their button on purpose are thus
// held to the picture around the button. A caption may sit across its carrier's upper or
// lower edge (the seat captions on their avatars), as long as it stays inside the picture
// around that; it must never be wider than its carrier.
std::vector<std::string> labelFaults(engine::Scene* scene);

}  // namespace scenario
