#pragma once

#include "engine/backends/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl {

// Picks the system font for a text through fontconfig: the fonts preferred for the text's
// language, first one that has a glyph for every character of the text.
class SystemFontLocator : public FontLocator {
 public:
  SystemFontLocator();
  ~SystemFontLocator() override;
  SystemFontLocator(const SystemFontLocator&) = delete;
  SystemFontLocator& operator=(const SystemFontLocator&) = delete;

  // Empty when fontconfig knows no font at all.
  std::optional<FontFace> faceFor(std::string_view utf8,
                                  std::string_view textLanguage = {}) override;

 private:
  struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
  };
  using FontSetHandle = std::unique_ptr<FcFontSet, FontSetDeleter>;

  FcFontSet* sortedFontsFor(const std::string& language);

  FcConfig* config_ = nullptr;
  std::map<std::string, FontSetHandle> sortedByLanguage_;
};

}  // namespace engine::sdl
