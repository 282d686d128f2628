#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The audio drivers for SDL to try, in its own order (compiledIn), on a machine without a
// sound card (soundCards: the text of /proc/asound/cards, nothing when it is missing): only
// sound servers such as PulseAudio, since ALSA, sndio and OSS there only print a screen of
// "ALSA lib ..." lines before failing (and disk and dummy are never chosen unasked). Empty
// when SDL's own choice stands: SDL_AUDIODRIVER is given, there is a card, or nothing is left
// out.
std::string audioDriversToTry(const std::vector<std::string>& compiledIn,
                              const std::function<const char*(const char*)>& environment,
                              const std::optional<std::string>& soundCards);

}  // namespace engine
