#pragma once

#include "engine/backends/sdl/FontLocator.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

// Picks a font that ships with the game, from a list file: one "LANGUAGE FILE" per line, the
// language a tag of detectTextScript ("ar", "ja", "zh-cn", ...) or "*" for every other text,
// the file relative to the list's folder; '#' starts a comment. Used where the platform has no
// font service (the browser). The list is read on first use; a missing or empty list gives
// no face and one log line.
class BundledFontLocator : public FontLocator {
 public:
  static constexpr const char* kListFile = "fonts/bundled/fonts.txt";

  // The list among the game's resources, found when first needed.
  BundledFontLocator() = default;
  explicit BundledFontLocator(std::string listPath);

  std::optional<FontFace> faceFor(std::string_view utf8,
                                  std::string_view textLanguage = {}) override;

  struct Entry {
    std::string language;
    std::string path;
  };
  // The list's entries in order, read now if not yet.
  const std::vector<Entry>& entries();

 private:
  void load();

  std::string listPath_;
  bool loaded_ = false;
  std::vector<Entry> entries_;
};

}  // namespace engine::sdl
