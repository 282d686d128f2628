/*
 * Feeds command lines to parseDesktopOptions and compares the outcome with a table of accepted and
 * refused cases. Accepted rows are checked against the HostAnswers they should produce; refused
 * rows need only an error text. A second table passes parsed options on to settleSplashSwitch,
 * which combines the splash flag with the language of the texts. The last test looks for the flag
 * names in the usage text.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop/DesktopOptions.h"

namespace zelmo::desktop {
namespace {

// host and version are compared only for accepted rows. The arguments are views, so what they
// point to must outlive the row; here that is string literals and kLongAgeText.
struct HostOptionCase {
  const char* name;
  std::vector<std::string_view> arguments;
  bool accepted;
  HostAnswers host{};
  bool version = false;
};

// Takes the answers by value and returns them, so calls can be nested: withSwitch(2, false,
// withSwitch(4, false)) gives the defaults with both switches off. The index is not checked here
// and must lie within the array.
HostAnswers withSwitch(int index, bool on, HostAnswers answers = {}) {
  answers.switches[static_cast<std::size_t>(index)] = on;
  return answers;
}

HostAnswers withAgeText(std::string text) {
  HostAnswers answers;
  answers.ageText = std::move(text);
  return answers;
}

HostAnswers withNotch() {
  HostAnswers answers;
  answers.notch = true;
  return answers;
}

// One character over the limit: 33 are refused, while the 32 left by substr(1) are accepted. The
// parentheses matter, since braces would build a string of the two characters 33 and 'a'.
const std::string kLongAgeText(33, 'a');

// A row without a host expects the defaults, which is why "--notch off" needs none. --host-switch
// may be repeated for different switches, but not for the same one. AgeTextLongest cuts a
// string_view, because cutting the string itself would leave the argument pointing at a temporary.
std::vector<HostOptionCase> hostOptionCases() {
  return {
      {"Defaults", {}, true},
      {"BannerOn", {"--host-switch", "1=on"}, true, withSwitch(1, true)},
      {"SplashOff", {"--host-switch", "0=off"}, true, withSwitch(0, false)},
      {"TwoSwitches",
       {"--host-switch", "4=off", "--host-switch", "2=off"},
       true,
       withSwitch(2, false, withSwitch(4, false))},
      {"SwitchTwice", {"--host-switch", "1=on", "--host-switch", "1=off"}, false},
      {"SwitchIndexTooHigh", {"--host-switch", "5=on"}, false},
      {"SwitchIndexNegative", {"--host-switch", "-1=on"}, false},
      {"SwitchTwoDigits", {"--host-switch", "10=on"}, false},
      {"SwitchNoValue", {"--host-switch", "1"}, false},
      {"SwitchYes", {"--host-switch", "1=yes"}, false},
      {"SwitchUpper", {"--host-switch", "1=ON"}, false},
      {"SwitchMissing", {"--host-switch"}, false},
      {"AgeText", {"--age-text", "12+"}, true, withAgeText("12+")},
      {"AgeTextChinese", {"--age-text", "适龄 16+"}, true, withAgeText("适龄 16+")},
      {"AgeTextLongest",
       {"--age-text", std::string_view(kLongAgeText).substr(1)},
       true,
       withAgeText(kLongAgeText.substr(1))},
      {"AgeTextTooLong", {"--age-text", kLongAgeText}, false},
      {"AgeTextEmpty", {"--age-text", ""}, false},
      {"AgeTextControl", {"--age-text", "12\n+"}, false},
      {"AgeTextBadUtf8", {"--age-text", "12\xff"}, false},
      {"AgeTextLooksLikeAFlag", {"--age-text", "--notch"}, false},
      {"AgeTextTwice", {"--age-text", "8+", "--age-text", "12+"}, false},
      {"Notch", {"--notch", "on"}, true, withNotch()},
      {"NotchOff", {"--notch", "off"}, true},
      {"NotchMaybe", {"--notch", "maybe"}, false},
      {"NotchTwice", {"--notch", "on", "--notch", "on"}, false},
      {"Version", {"--version"}, true, {}, true},
  };
}

TEST(HostOptions, ParseStrictly) {
  for (const HostOptionCase& c : hostOptionCases()) {
    const ParsedOptions parsed = parseDesktopOptions(c.arguments);
    // Stops at the first row with the wrong outcome, with the parser's error in the message.
    ASSERT_EQ(parsed.options.has_value(), c.accepted) << c.name << ": " << parsed.error;
    if (!parsed.options) {
      EXPECT_FALSE(parsed.error.empty()) << c.name;
      continue;
    }
    EXPECT_EQ(parsed.options->host, c.host) << c.name;
    EXPECT_EQ(parsed.options->showVersion, c.version) << c.name;
  }
}

// The splash's health advisory speaks to players in China: it shows by default only when the
// game's texts are Chinese, and --host-switch 0 still shows or hides it in any language.
TEST(HostOptions, SplashShowsByDefaultOnlyInChinese) {
  struct SplashCase {
    std::vector<std::string_view> arguments;
    std::optional<std::string> language;
    bool splash;
  };
  const SplashCase cases[] = {
      {{}, "zh", true},
      {{}, "en", false},
      {{}, "ja", false},
      {{}, "ko", false},
      {{}, "nl", false},
      {{}, std::nullopt, false},
      {{"--host-switch", "1=on"}, "zh", true},
      {{"--host-switch", "0=on"}, "ja", true},
      {{"--host-switch", "0=on"}, std::nullopt, true},
      {{"--host-switch", "0=off"}, "zh", false},
  };
  for (const SplashCase& c : cases) {
    // Rows with arguments have exactly two, so arguments[1] is the flag's value.
    const std::string where = (c.arguments.empty() ? "no flag" : std::string(c.arguments[1])) +
                              " in " + c.language.value_or("no language");
    const ParsedOptions parsed = parseDesktopOptions(c.arguments);
    ASSERT_TRUE(parsed.options) << where;
    // A copy, because settleSplashSwitch changes the options it is given.
    DesktopOptions options = *parsed.options;
    // A flag for switch 0 wins over the language: "0=on" shows the splash in Japanese, "0=off"
    // hides it in Chinese. "1=on" says nothing about the splash, so the language still decides.
    settleSplashSwitch(options, c.language);
    EXPECT_EQ(options.host.switches[0], c.splash) << where;
    // Switch 1 is on only in the row that asks for it, which shows that settling the splash leaves
    // it alone.
    EXPECT_EQ(options.host.switches[1], c.arguments.size() == 2 && c.arguments[1] == "1=on")
        << where;
  }
}

TEST(HostOptions, TheUsageTextNamesEveryHostFlag) {
  for (const char* flag : {"--host-switch", "--age-text", "--notch", "--version", "--help"})
    EXPECT_NE(usageText().find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace zelmo::desktop
