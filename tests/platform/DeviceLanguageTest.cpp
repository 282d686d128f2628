/*
 * Checks how a two-letter language code is derived from locale text and from environment
 * variables. Tables of inputs go through parse directly, through detect with a fake variable
 * lookup, and through current with the process's own variables replaced for a scope. An answer of
 * nullopt means that no known language was found. The override test depends on the order of its
 * steps, because setOverride keeps its state between calls.
 */
#include "engine/platform/DeviceLanguage.h"

#include <gtest/gtest.h>

#include "tests/platform/FakeEnvironment.h"
#include "tests/platform/ScopedLocale.h"

namespace engine {
namespace {

// The outdated codes iw, in and ji must come back as he, id and yi. Having the right shape is not
// enough: xx_XX looks like a locale but names no known language, so it gives nullopt, and so does
// the three-letter fil_PH.
TEST(DeviceLanguage, ParsesLocaleTexts) {
  struct Case {
    const char* locale;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", "de"},
      {"de", "de"},
      {"DE", "de"},
      {"de-AT", "de"},
      {"fr_CA", "fr"},
      {"zh_CN.GB18030", "zh"},
      {"ca_ES@valencia", "ca"},
      {"sr@latin", "sr"},
      {"nb_NO.UTF-8", "nb"},
      {"pt_BR", "pt"},
      {"ja_JP.eucJP", "ja"},
      {"en_US.ISO-8859-1", "en"},
      {"iw_IL", "he"},
      {"in_ID", "id"},
      {"ji", "yi"},
      {"C", std::nullopt},
      {"C.UTF-8", std::nullopt},
      {"POSIX", std::nullopt},
      {"", std::nullopt},
      {"xx_XX", std::nullopt},
      {"fil_PH", std::nullopt},
      {"d", std::nullopt},
      {"_DE", std::nullopt},
      {"../../etc", std::nullopt},
      {"d\xc3", std::nullopt},
      {"12", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceLanguage::parse(c.locale), c.expected) << c.locale;
  }
}

// Every language that has its own strings file or font settings in the game.
TEST(DeviceLanguage, RecognisesTheGamesLanguages) {
  struct Case {
    const char* locale;
    const char* expected;
  };
  const Case cases[] = {
      {"en_US.UTF-8", "en"}, {"zh_CN.UTF-8", "zh"}, {"zh_TW.Big5", "zh"},   {"zh-Hans-CN", "zh"},
      {"fr_FR.UTF-8", "fr"}, {"it_IT.UTF-8", "it"}, {"de_CH.UTF-8", "de"},  {"es_ES.UTF-8", "es"},
      {"es-419", "es"},      {"nl_NL.UTF-8", "nl"}, {"ru_RU.KOI8-R", "ru"}, {"ko_KR.EUC-KR", "ko"},
      {"ja_JP.UTF-8", "ja"}, {"hu_HU.UTF-8", "hu"}, {"pt_PT.UTF-8", "pt"},  {"ar_EG.UTF-8", "ar"},
      {"nb_NO.UTF-8", "nb"}, {"pl_PL.UTF-8", "pl"}, {"tr_TR.UTF-8", "tr"},  {"uk_UA.UTF-8", "uk"},
      {"ro_RO.UTF-8", "ro"}, {"bg_BG.UTF-8", "bg"}, {"be_BY.UTF-8", "be"},  {"be_BY@latin", "be"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceLanguage::parse(c.locale), c.expected) << c.locale;
  }
}

// LANGUAGE is asked first, then LC_ALL, LC_MESSAGES and LANG. An empty variable counts as unset,
// but LC_ALL=C ends the search with nullopt although LANG says de_DE. LANGUAGE holds a list split
// at colons: xx:ru:en skips xx and gives ru, while xx:yy has no known entry and falls through to
// LANG.
TEST(DeviceLanguage, DetectsFromTheEnvironmentInOrder) {
  struct Case {
    std::map<std::string, std::string> variables;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {{}, std::nullopt},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "fr"},
      {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "it_IT"}}, "it"},
      {{{"LANG", "de_DE"}, {"LC_ALL", "it_IT"}, {"LANGUAGE", "ko_KR"}}, "ko"},
      {{{"LANGUAGE", "xx:ru:en"}, {"LANG", "de_DE"}}, "ru"},
      {{{"LANGUAGE", "xx:yy"}, {"LANG", "de_DE"}}, "de"},
      {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "es_ES"}}, "es"},
      {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, std::nullopt},
      {{{"LANG", "klingon"}}, std::nullopt},
  };
  for (const Case& c : cases) {
    const test::FakeEnvironment environment(c.variables);
    // A failed row would otherwise show only two languages, so the variables are spelled out to
    // tell which row it was.
    std::string description;
    for (const auto& [name, value] : c.variables) {
      description += name + "=" + value + " ";
    }
    EXPECT_EQ(DeviceLanguage::detect(environment), c.expected) << description;
  }
}

TEST(DeviceLanguage, OverrideReplacesTheEnvironment) {
  const test::ScopedLocale locale("pt_BR.UTF-8");
  EXPECT_EQ(DeviceLanguage::current(), "pt");
  DeviceLanguage::setOverride("ja_JP");
  EXPECT_EQ(DeviceLanguage::current(), "ja");
  // An override that cannot be parsed still hides the environment, so the answer is nullopt and
  // not pt.
  DeviceLanguage::setOverride("nonsense");
  EXPECT_EQ(DeviceLanguage::current(), std::nullopt);
  // Empty text removes the override. It has to come last, or the override would leak into later
  // tests that call current.
  DeviceLanguage::setOverride("");
  EXPECT_EQ(DeviceLanguage::current(), "pt");
}

TEST(DeviceLanguage, TheProcessEnvironmentIsReadInOrder) {
  struct Case {
    std::map<std::string, std::string> variables;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {{{"LANG", "tr_TR.UTF-8"}}, "tr"},
      {{{"LANGUAGE", "uk:ru"}, {"LANG", "tr_TR.UTF-8"}}, "uk"},
      {{{"LC_ALL", "ko_KR"}, {"LC_MESSAGES", "ro_RO"}, {"LANG", "tr_TR"}}, "ko"},
      {{{"LC_MESSAGES", "ro_RO"}, {"LANG", "tr_TR"}}, "ro"},
      {{{"LANG", "C"}}, std::nullopt},
      {{}, std::nullopt},
  };
  // The row without variables can only pass if the scope also hides the locale variables of the
  // machine that runs the test.
  for (const Case& c : cases) {
    const test::ScopedLocale locale(c.variables);
    EXPECT_EQ(DeviceLanguage::current(), c.expected) << c.variables.size() << " variables";
  }
}

}  // namespace
}  // namespace engine
