/*
 * Finds a font file for a text by letting fontconfig sort the installed fonts for the text's
 * language and walking that order. faceFor detects the language, gets the sorted set from
 * sortedFontsFor and returns the first scalable font that covers the text, or failing that the
 * first usable one. Sorted sets are kept per language for the locator's lifetime, so a later text
 * in the same language only walks the list.
 */
#include "engine/backends/sdl/SystemFontLocator.h"

#include "engine/text/TextScript.h"
#include "engine/text/Utf8.h"

#include <vector>

namespace engine::sdl {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternHandle = std::unique_ptr<FcPattern, PatternDeleter>;

// Spaces, controls and U+FFFD are not asked of a font, since a face lacking only those would be
// passed over for no visible gain.
bool needsGlyph(char32_t c) {
  return c > 0x20 && c != 0x7F && c != 0xA0 && c != 0xFFFD;
}

std::vector<char32_t> charactersNeedingGlyphs(std::string_view utf8) {
  std::vector<char32_t> out;
  for (const Utf8Char& ch : decodeUtf8(utf8)) {
    if (needsGlyph(ch.code))
      out.push_back(ch.code);
  }
  return out;
}

std::optional<FontFace> faceOf(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr)
    return std::nullopt;
  int index = 0;
  // The index selects one face inside a collection file; a pattern without one means the first
  // face.
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch)
    index = 0;
  return FontFace{reinterpret_cast<const char*>(file), index};
}

bool covers(FcPattern* font, const std::vector<char32_t>& characters) {
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || charset == nullptr)
    return false;
  // An empty list passes, so a text of spaces alone takes the first usable font in the order.
  for (char32_t c : characters) {
    if (!FcCharSetHasChar(charset, c))
      return false;
  }
  return true;
}

bool isScalable(FcPattern* font) {
  FcBool scalable = FcFalse;
  return FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
}

struct PreferredFamily {
  const char* language;
  const char* family;
};

constexpr PreferredFamily kPreferredFamilies[] = {
    {"ar", "Noto Sans Arabic"}, {"he", "Noto Sans Hebrew"}, {"zh-cn", "Noto Sans CJK SC"},
    {"ja", "Noto Sans CJK JP"}, {"ko", "Noto Sans CJK KR"},
};

}  // namespace

const char* SystemFontLocator::preferredFamily(std::string_view language) {
  for (const PreferredFamily& preferred : kPreferredFamilies) {
    if (language == preferred.language)
      return preferred.family;
  }
  return "Noto Sans";
}

SystemFontLocator::SystemFontLocator() : config_(FcInitLoadConfigAndFonts()) {}

SystemFontLocator::~SystemFontLocator() {
  // Members are destroyed only after this body, so the font sets are released here, while the
  // configuration they were sorted from still exists.
  sortedByLanguage_.clear();
  if (config_ != nullptr)
    FcConfigDestroy(config_);
}

FcFontSet* SystemFontLocator::sortedFontsFor(const std::string& language) {
  if (auto found = sortedByLanguage_.find(language); found != sortedByLanguage_.end())
    return found->second.get();
  FontSetHandle sorted;
  if (config_ != nullptr) {
    PatternHandle pattern(FcPatternCreate());
    // A family that is not installed matches nothing and leaves the order to sans-serif.
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(preferredFamily(language)));
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config_, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse keeps fonts that add no new characters to those before them. Trimming would drop
    // them, yet faceFor needs one font that covers the whole text by itself.
    sorted.reset(FcFontSort(config_, pattern.get(), FcFalse, nullptr, &result));
  }
  FcFontSet* raw = sorted.get();
  // A null result is stored too, so a failed sort is not tried again for that language. The map
  // owns the set; callers only borrow the pointer.
  sortedByLanguage_.emplace(language, std::move(sorted));
  return raw;
}

std::optional<FontFace> SystemFontLocator::faceFor(std::string_view utf8,
                                                   std::string_view textLanguage) {
  FcFontSet* fonts = sortedFontsFor(detectTextScript(utf8, textLanguage).language);
  if (fonts == nullptr)
    return std::nullopt;
  const std::vector<char32_t> characters = charactersNeedingGlyphs(utf8);
  std::optional<FontFace> fallback;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    if (!isScalable(font))
      continue;
    std::optional<FontFace> face = faceOf(font);
    if (!face)
      continue;
    if (covers(font, characters))
      return face;
    // Remembers the best-ranked usable face, so a text that no single font covers is still drawn,
    // with some glyphs missing.
    if (!fallback)
      fallback = face;
  }
  return fallback;
}

}  // namespace engine::sdl
