#pragma once

#include <string>

#include "engine/render/Sprite.h"

// A sprite showing a sprite-sheet frame. A missing frame gives an empty sprite and a log line,
// so a missing picture never stops a board from being built.
engine::Sprite* createFrameSprite(const std::string& frameName);
