/*
 * Hands the desktop program the game's own application, ownership included.
 */
#include "app/desktop/ApplicationFactory.h"

#include "game/screens/GameEntry.h"

namespace zelmo::desktop {

std::unique_ptr<engine::Application> makeApplication() {
  return createGameApplication();
}

}  // namespace zelmo::desktop
