#pragma once

#include <string>

namespace zelmo::desktop {

// "1.2.3", from the project's version.
std::string versionText();
// The game's name and version, and the licences of what the desktop program is built from.
std::string aboutText();

}  // namespace zelmo::desktop
