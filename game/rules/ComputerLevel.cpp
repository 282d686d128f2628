/*
 * Converts computer levels to and from stored integers and names, and runs a ComputerThinker to
 * its end for callers that want the move from one call.
 */
#include "game/rules/ComputerLevel.h"

#include "game/rules/ComputerThinker.h"

ComputerLevel computerLevelFromInt(int value) {
  switch (value) {
    case CL_HARD:
    case CL_EASY:
    case CL_EXPERT:
      return static_cast<ComputerLevel>(value);
    default:
      return CL_NORMAL;
  }
}

const char* computerLevelName(ComputerLevel level) {
  switch (level) {
    case CL_HARD:
      return "hard";
    case CL_EASY:
      return "easy";
    case CL_EXPERT:
      return "expert";
    case CL_NORMAL:
      break;
  }
  return "normal";
}

std::optional<ComputerLevel> computerLevelFromName(const std::string& name) {
  if (name == "strong")
    return CL_HARD;
  for (const ComputerLevel level : {CL_EASY, CL_NORMAL, CL_HARD, CL_EXPERT}) {
    if (name == computerLevelName(level))
      return level;
  }
  return std::nullopt;
}

std::optional<ComputerMove> chooseMoveAtLevel(ComputerLevel level, const Position& position,
                                              int seatIndex) {
  ComputerThinker thinker(position, seatIndex, level);
  // think() returns true once the move is ready, so the loop needs no body: easy and normal finish
  // in the first slice, hard and expert may need several of 3,000 nodes.
  while (!thinker.think(ComputerThinker::sliceNodes(level))) {
  }
  return thinker.move();
}
