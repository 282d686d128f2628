/*
 * Maps known keys to fixed text and others to empty.
 */
#include "game/match/MatchTexts.h"

std::string matchText(const std::string& key) {
  if (key == "str_done")
    return "Done!";
  if (key == "format_player_step")
    return "%d moves";
  return {};
}
