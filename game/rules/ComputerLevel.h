#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/rules/ComputerPlayer.h"
#include "game/rules/Position.h"

// How well the computer seats play: the normal player (ComputerPlayer.h) or the strong one
// (StrongPlayer.h). Stored as the plain integer.
enum ComputerLevel : std::int32_t {
  CL_NORMAL = 0,
  CL_STRONG = 1,
};

// A stored or typed level that is neither gives the normal level.
ComputerLevel computerLevelFromInt(int value);
// "normal" or "strong".
const char* computerLevelName(ComputerLevel level);
// Nothing for any other name.
std::optional<ComputerLevel> computerLevelFromName(const std::string& name);

// The seat's move at the level, or nothing when none of its pieces has a move.
std::optional<ComputerMove> chooseMoveAtLevel(ComputerLevel level, const Position& position,
                                              int seatIndex);
