// The include lines are written as the layer check must still read them.
// clang-format off
#pragma once

#define ZELMO_UP "game/match/GameLayer.h"
#include ZELMO_UP
