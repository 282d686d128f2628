#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Sprite.h"

// The finishing mark of a seat: the place's picture with "done" and the round count, placed
// on the board picture of the given size. Autoreleased.
engine::Sprite* createDoneMark(engine::Size boardSize, int seatIndex, int step, int place);
