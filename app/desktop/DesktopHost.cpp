#include "app/desktop/DesktopHost.h"

#include "app/desktop/AboutText.h"
#include "engine/platform/Log.h"

namespace zelmo::desktop {

DesktopHost::DesktopHost(HostDialogs& dialogs, std::function<void()> quit)
    : dialogs_(dialogs), quit_(std::move(quit)) {}

void DesktopHost::showExitView() {
  const bool quit = dialogs_.ask("Quit Zelmo?", "Do you want to quit the game?", "Quit", "Stay");
  engine::Log::info("host", "exit dialog: %s", quit ? "quit" : "stay");
  if (quit && quit_)
    quit_();
}

void DesktopHost::showAbout() {
  dialogs_.tell("About Zelmo", aboutText());
}

void DesktopHost::showMoreGame() {
  dialogs_.tell("More games", "More games are not offered on the desktop.");
}

void DesktopHost::rateGame() {
  dialogs_.tell("Rate Zelmo", "Rating the game is not offered on the desktop.");
}

void DesktopHost::advertisement(const std::string& call) {
  engine::Log::info("host", "advertisement call %s: the desktop shows no advertisements",
                    call.c_str());
}

}  // namespace zelmo::desktop
