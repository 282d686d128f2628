#pragma once

#include <functional>
#include <string>

#include "app/desktop/HostDialogs.h"
#include "app/desktop/HostTable.h"

namespace zelmo::desktop {

// The host side of the desktop program: the exit question, the about page, and plain notes
// that more games and rating are phone pages, each in the player's language (the game's
// strings file); advertisements only leave a log line.
class DesktopHost : public HostActions {
 public:
  // quit ends the program; both must outlive the host.
  DesktopHost(HostDialogs& dialogs, std::function<void()> quit);

  void showExitView() override;
  void showAbout() override;
  void showMoreGame() override;
  void rateGame() override;
  void advertisement(const std::string& call) override;

 private:
  HostDialogs& dialogs_;
  std::function<void()> quit_;
};

}  // namespace zelmo::desktop
