/*
 * Checks which installed font face is chosen for a text and its language. For each script the test
 * first asks fontconfig whether the expected family is installed, then lets the locator choose a
 * face, and finally reads the family names back from the chosen file. The result therefore depends
 * on the machine's fonts, and a missing family skips its case instead of failing it.
 */
#include "engine/backends/sdl/SystemFontLocator.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine::sdl {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

// A config of its own: fontconfig's implicit default one is never freed and shows as a leak.
bool familyInstalled(const std::string& family) {
  std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
  std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // The list of properties is variadic and ends at the null pointer.
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  // Listing returns only fonts that match the pattern, whereas fontconfig's matching would offer a
  // substitute for a family that is absent. An empty set thus means not installed.
  std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
      FcFontList(config.get(), pattern.get(), objects));
  FcObjectSetDestroy(objects);
  return fonts != nullptr && fonts->nfont > 0;
}

// Every family name of the face in the file (a collection names one per face).
bool faceIsOf(const FontFace& face, const std::string& family) {
  int count = 0;
  std::unique_ptr<FcPattern, PatternDeleter> pattern(FcFreeTypeQuery(
      reinterpret_cast<const FcChar8*>(face.path.c_str()), face.index, nullptr, &count));
  if (!pattern)
    return false;
  FcChar8* name = nullptr;
  // Asking for a name past the last one gives a result other than a match, which ends the loop.
  // The string belongs to the pattern and must not be freed.
  for (int i = 0; FcPatternGetString(pattern.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (family == reinterpret_cast<const char*>(name))
      return true;
  }
  return false;
}

struct ScriptCase {
  const char* name;
  const char* text;
  const char* language;  // the label's language
  const char* family;
};

// Chinese, Japanese and Korean expect different CJK families, so the language matters as well as
// the characters.
const ScriptCase kScripts[] = {
    {"Arabic", "النقلات: 38", "ar", "Noto Sans Arabic"},
    {"Hebrew", "שלום", "he", "Noto Sans Hebrew"},
    {"Chinese", "游戏规则", "zh", "Noto Sans CJK SC"},
    {"Japanese", "遊び方", "ja", "Noto Sans CJK JP"},
    {"Korean", "게임 방법", "ko", "Noto Sans CJK KR"},
    {"Russian", "Как играть", "ru", "Noto Sans"},
    {"French", "Règles du jeu", "fr", "Noto Sans"},
};

class PreferredFace : public ::testing::TestWithParam<ScriptCase> {};

// Regression: Arabic was drawn in DejaVu Sans, fontconfig's first match, with Noto Sans Arabic
// installed beside it.
TEST_P(PreferredFace, TheNotoFaceOfTheScriptDrawsItWhereItIsInstalled) {
  const ScriptCase& script = GetParam();
  if (!familyInstalled(script.family))
    GTEST_SKIP() << script.family << " is not installed";
  SystemFontLocator locator;
  const std::optional<FontFace> face = locator.faceFor(script.text, script.language);
  ASSERT_TRUE(face.has_value());
  EXPECT_TRUE(faceIsOf(*face, script.family)) << face->path << " #" << face->index;
}

INSTANTIATE_TEST_SUITE_P(Scripts, PreferredFace, ::testing::ValuesIn(kScripts),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Shares its name with the parameterised fixture without a clash, because that suite is registered
// as "Scripts/PreferredFace".
TEST(PreferredFace, EveryOtherScriptAsksForNotoSans) {
  EXPECT_STREQ(SystemFontLocator::preferredFamily("ar"), "Noto Sans Arabic");
  EXPECT_STREQ(SystemFontLocator::preferredFamily("en"), "Noto Sans");
  EXPECT_STREQ(SystemFontLocator::preferredFamily(""), "Noto Sans");
}

}  // namespace
}  // namespace engine::sdl
