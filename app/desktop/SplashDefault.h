#pragma once

#include <optional>
#include <string>

namespace zelmo::desktop {

// Host switch 0 when the player did not set it. The splash carries the health advisory for
// players in China, so a host shows it by default only when the game's texts are Chinese: for
// the device language (ISO 639-1, or nothing) as the game picks its strings file.
bool splashShownByDefault(const std::optional<std::string>& deviceLanguage);

}  // namespace zelmo::desktop
