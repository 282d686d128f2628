#pragma once

#include <string>

#include "app/desktop/DialogCard.h"
#include "app/desktop/HostDialogs.h"
#include "engine/backends/sdl/DesktopWindow.h"

namespace zelmo::desktop {

// The host's dialogs drawn into the game's window over the running scene, centred on it, in
// the system font of the game's language. Each runs its own event loop until answered, as a
// message box would: the game stands still meanwhile. Escape, Backspace and closing the window
// give the first button (closing the window then still ends the program).
class WindowDialogs : public HostDialogs {
 public:
  // language: ISO 639-1 code of the game's texts; the window must outlive the dialogs.
  WindowDialogs(engine::sdl::DesktopWindow& window, std::string language);

  bool ask(const std::string& title, const std::string& message, const std::string& yes,
           const std::string& no) override;
  void tell(const std::string& title, const std::string& message, const std::string& ok) override;

 private:
  // The index of the chosen button.
  std::size_t run(DialogText text);
  void draw(const DialogCard& card);

  engine::sdl::DesktopWindow& window_;
  std::string language_;
};

}  // namespace zelmo::desktop
