#pragma once

#include <game/match/GameLayer.h>
