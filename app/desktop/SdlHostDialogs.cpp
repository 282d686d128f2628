/*
 * Puts the host's questions to the player in SDL's own message boxes, which block until they are
 * answered.
 */
#include "app/desktop/SdlHostDialogs.h"

#include <SDL.h>

#include "engine/platform/Log.h"

namespace zelmo::desktop {

namespace {

constexpr int kNo = 0;
constexpr int kYes = 1;

}  // namespace

bool SdlHostDialogs::ask(const std::string& title, const std::string& message,
                         const std::string& yes, const std::string& no) {
  // Escape is tied to no and Return to yes, and the ids come back in chosen.
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, no.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, yes.c_str()},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  // May be null when no window of the program has the focus; the box then has no parent.
  box.window = SDL_GetKeyboardFocus();
  box.title = title.c_str();
  box.message = message.c_str();
  box.numbuttons = SDL_arraysize(buttons);
  box.buttons = buttons;
  // Starts as no, so only an explicit yes makes the answer true.
  int chosen = kNo;
  // SDL returns nonzero when it could not show the box, which counts as no.
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    engine::Log::warn("host", "cannot show the dialog \"%s\": %s", title.c_str(), SDL_GetError());
    return false;
  }
  return chosen == kYes;
}

void SdlHostDialogs::tell(const std::string& title, const std::string& message) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                               SDL_GetKeyboardFocus()) != 0) {
    engine::Log::warn("host", "cannot show the dialog \"%s\": %s", title.c_str(), SDL_GetError());
  }
}

}  // namespace zelmo::desktop
