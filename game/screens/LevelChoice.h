#pragma once

#include "engine/ui/ToggleButton.h"
#include "game/rules/ComputerLevel.h"

// The setup panel's choice of how well the computer seats play: one pill that shows the level and
// steps to the next harder one on every tap, from Expert back to Easy. Its states run from the
// easiest level up, which is not the order of the stored values (0 and 1 were the only levels
// once).
namespace level_choice {

inline constexpr int kStateCount = 4;

// The toggle, showing `level`; null, with a log line, when its picture is missing.
engine::ToggleButton* create(ComputerLevel level);
ComputerLevel levelForState(int state);
// An unknown level shows as normal.
int stateForLevel(ComputerLevel level);

}  // namespace level_choice
