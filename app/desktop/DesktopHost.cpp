/*
 * Answers the game's calls to its host with desktop dialogs. Each caption is looked up by key and
 * falls back to English, then goes to the dialogs object, and the exit question's answer decides
 * whether the quit callback runs. Nothing is remembered between calls.
 */
#include "app/desktop/DesktopHost.h"

#include "app/desktop/AboutText.h"
#include "engine/platform/Log.h"
#include "game/services/QXTextManager.h"

namespace zelmo::desktop {

namespace {

// The player's language from the strings file; the English text when the file lacks the key,
// so no dialog ever shows an empty button.
std::string caption(const char* key, const char* english) {
  // Looked up anew on each call, so this class holds no text that could go stale.
  const std::string text = QXTextManager::getInstance()->getStringByName(key);
  return text.empty() ? english : text;
}

std::string okCaption() {
  return caption("str_ok", "OK");
}

}  // namespace

// The dialogs are held by reference and must stay alive as long as the host. The callback is moved
// in, but whatever it captures by reference must live that long too.
DesktopHost::DesktopHost(HostDialogs& dialogs, std::function<void()> quit)
    : dialogs_(dialogs), quit_(std::move(quit)) {}

void DesktopHost::showExitView() {
  const bool quit = dialogs_.ask("Zelmo", caption("exit_question", "Do you want to quit the game?"),
                                 caption("str_quit", "Quit"), caption("str_cancel", "Cancel"));
  engine::Log::info("host", "exit dialog: %s", quit ? "quit" : "stay");
  // An empty callback is allowed; the answer is then only logged.
  if (quit && quit_)
    quit_();
}

void DesktopHost::showAbout() {
  dialogs_.tell(caption("str_about", "About"),
                aboutText(caption("about_game",
                                  "Chinese checkers for two to six players, people or computers."),
                          caption("about_built_with", "Built with:")),
                okCaption());
}

void DesktopHost::showMoreGame() {
  dialogs_.tell(caption("str_more", "More Games"),
                caption("more_not_offered", "More games are not offered on the desktop."),
                okCaption());
}

void DesktopHost::rateGame() {
  dialogs_.tell(caption("str_rate", "Rate"),
                caption("rate_not_offered", "Rating the game is not offered on the desktop."),
                okCaption());
}

void DesktopHost::advertisement(const std::string& call) {
  engine::Log::info("host", "advertisement call %s: the desktop shows no advertisements",
                    call.c_str());
}

}  // namespace zelmo::desktop
