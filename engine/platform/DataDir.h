#pragma once

#include <functional>
#include <string>

namespace engine {

// The folder that holds what the game writes: the settings store and written property lists.
// Chosen, first match wins: the override (a command-line flag), $ZELMO_DATA_DIR (tests),
// $XDG_DATA_HOME/zelmo, $HOME/.local/share/zelmo, and the current folder as a last resort.
class DataDir {
 public:
  using Environment = std::function<const char*(const char* name)>;

  static std::string resolve(const std::string& overridePath, const Environment& environment);

  // Resolved from the process environment and the override; always ends with '/'.
  static std::string path();
  static void setOverride(std::string overridePath);
};

}  // namespace engine
