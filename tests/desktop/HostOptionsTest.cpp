#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop/DesktopOptions.h"

namespace zelmo::desktop {
namespace {

struct HostOptionCase {
  const char* name;
  std::vector<std::string_view> arguments;
  bool accepted;
  HostAnswers host{};
  bool version = false;
};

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

const std::string kLongAgeText(33, 'a');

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
    ASSERT_EQ(parsed.options.has_value(), c.accepted) << c.name << ": " << parsed.error;
    if (!parsed.options) {
      EXPECT_FALSE(parsed.error.empty()) << c.name;
      continue;
    }
    EXPECT_EQ(parsed.options->host, c.host) << c.name;
    EXPECT_EQ(parsed.options->showVersion, c.version) << c.name;
  }
}

TEST(HostOptions, TheUsageTextNamesEveryHostFlag) {
  for (const char* flag : {"--host-switch", "--age-text", "--notch", "--version", "--help"})
    EXPECT_NE(usageText().find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace zelmo::desktop
