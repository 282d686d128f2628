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
// language, first one that has a glyph for every character of the text. The Noto face of the
// text's script comes first where it is installed (fontconfig's own first choice for Arabic
// and Hebrew is DejaVu Sans, which draws them poorly); then fontconfig's sans-serif order.
class SystemFontLocator : public FontLocator {
 public:
  SystemFontLocator();
  ~SystemFontLocator() override;
  SystemFontLocator(const SystemFontLocator&) = delete;
  SystemFontLocator& operator=(const SystemFontLocator&) = delete;

  // Empty when fontconfig knows no font at all.
  std::optional<FontFace> faceFor(std::string_view utf8,
                                  std::string_view textLanguage = {}) override;

  // The family asked for first for a fontconfig language tag (TextScript::language): "Noto
  // Sans Arabic", "Noto Sans Hebrew", "Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans CJK
  // KR", and "Noto Sans" for every other script (Latin, Cyrillic).
  static const char* preferredFamily(std::string_view language);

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
