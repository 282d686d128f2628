/*
 * Converts the computer level to and from its stored number and its name, and sends a move request
 * to the player for that level; a value other than strong falls to the normal player.
 */
#include "game/rules/ComputerLevel.h"

#include "game/rules/StrongPlayer.h"

ComputerLevel computerLevelFromInt(int value) {
  return value == CL_STRONG ? CL_STRONG : CL_NORMAL;
}

const char* computerLevelName(ComputerLevel level) {
  return level == CL_STRONG ? "strong" : "normal";
}

std::optional<ComputerLevel> computerLevelFromName(const std::string& name) {
  // Compares against computerLevelName(), so both directions share one spelling.
  for (const ComputerLevel level : {CL_NORMAL, CL_STRONG}) {
    if (name == computerLevelName(level))
      return level;
  }
  return std::nullopt;
}

std::optional<ComputerMove> chooseMoveAtLevel(ComputerLevel level, const Position& position,
                                              int seatIndex) {
  if (level == CL_STRONG)
    return chooseStrongMove(position, seatIndex);
  return chooseComputerMove(position, seatIndex);
}
