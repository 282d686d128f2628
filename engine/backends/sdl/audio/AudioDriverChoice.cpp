#include "engine/backends/sdl/audio/AudioDriverChoice.h"

#include <set>

namespace engine {

std::string audioDriversToTry(const std::vector<std::string>& compiledIn,
                              const std::function<const char*(const char*)>& environment,
                              const std::optional<std::string>& soundCards) {
  const char* requested = environment("SDL_AUDIODRIVER");
  if (requested != nullptr && requested[0] != '\0')
    return {};
  // The kernel lists one card per entry, or says that there are none.
  const bool noCard = !soundCards || soundCards->find("no soundcards") != std::string::npos ||
                      soundCards->find_first_not_of(" \t\n") == std::string::npos;
  if (!noCard)
    return {};
  // Those that play on a card of this machine (each prints its own failure), and those SDL
  // takes only when asked by name (disk writes a file).
  const std::set<std::string> leftOut = {"alsa", "sndio", "dsp", "disk", "dummy"};
  std::string drivers;
  bool anyLeftOut = false;
  for (const std::string& driver : compiledIn) {
    if (leftOut.count(driver) != 0) {
      anyLeftOut = true;
      continue;
    }
    drivers += (drivers.empty() ? "" : ",") + driver;
  }
  return anyLeftOut ? drivers : std::string();
}

}  // namespace engine
