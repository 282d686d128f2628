#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/rules/ComputerPlayer.h"
#include "game/rules/Position.h"

// How well the computer seats play. Stored as the plain integer: 0 and 1 were the only values
// once (normal and the old strong level), so the later levels take 2 and 3.
enum ComputerLevel : std::int32_t {
  CL_NORMAL = 0,  // the one-move player of ComputerPlayer.h, unchanged
  CL_HARD = 1,
  CL_EASY = 2,
  CL_EXPERT = 3,
};

inline constexpr int kComputerLevelCount = 4;

// A stored or typed level that is none of them gives the normal level.
ComputerLevel computerLevelFromInt(int value);
// "easy", "normal", "hard" or "expert".
const char* computerLevelName(ComputerLevel level);
// Nothing for any other name; "strong", the hard level's old name, still reads as hard.
std::optional<ComputerLevel> computerLevelFromName(const std::string& name);

// The seat's move at the level, or nothing when none of its pieces has a move. Without the
// match's history: the rule against repeating earlier positions knows nothing to avoid.
std::optional<ComputerMove> chooseMoveAtLevel(ComputerLevel level, const Position& position,
                                              int seatIndex);
