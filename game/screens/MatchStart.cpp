#include "game/screens/MatchStart.h"

#include "engine/platform/Log.h"

bool startMatch() {
  engine::Log::error("screens", "the match scene is not part of the build yet");
  return false;
}
