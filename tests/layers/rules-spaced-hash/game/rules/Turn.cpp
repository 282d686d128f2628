// The include lines are written as the layer check must still read them.
// clang-format off
#include "game/rules/Turn.h"

#  include "game/data/GameData.h"
