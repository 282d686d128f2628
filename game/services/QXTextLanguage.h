#pragma once

#include <optional>
#include <string>

// What the device language decides for the texts: which strings file, and how labels look.
struct QXTextLanguage {
  std::string suffix;       // replaces the "." of "strings/gameinfo.plist": "_en.", "_sp.", ...
  bool useFontFile = true;  // the game's TrueType file (true) or the system font
  float fontScaleRate = 1.0f;
  std::string textLanguage;  // ISO 639-1 code of the texts in that file: "es" for "_sp."

  // The row of a device language (ISO 639-1 code); English for one not listed, or none.
  static QXTextLanguage forDevice(const std::optional<std::string>& deviceLanguage);
};
