#pragma once

#include <string>

namespace zelmo::desktop {

// "1.2.3", from the project's version.
std::string versionText();
// The game's name and version, what it is (gameLine), and under builtWith ("Built with:") the
// licences of what the desktop program is built from, which keep their own names.
std::string aboutText(const std::string& gameLine, const std::string& builtWith);

}  // namespace zelmo::desktop
