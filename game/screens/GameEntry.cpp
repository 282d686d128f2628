/*
 * Logs the call, then gives the caller sole ownership of a new AppDelegate.
 */
#include "game/screens/GameEntry.h"

#include "engine/platform/Log.h"
#include "game/screens/AppDelegate.h"

std::unique_ptr<engine::Application> createGameApplication() {
  engine::Log::debug("main", "createGameApplication");
  return std::make_unique<AppDelegate>();
}
