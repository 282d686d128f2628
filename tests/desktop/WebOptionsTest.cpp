/*
 * Checks how the arguments in a page's address, the canvas size, the pixel ratio, the notch and
 * the browser's language become one set of DesktopOptions. Every test goes through forPage(),
 * which fills in a phone screen and an English browser for whatever the test leaves out and then
 * calls optionsForPage(). The tables show which source wins: a usable argument overrides what the
 * browser reports, and an unusable one leaves that report in force.
 */
#include "app/web/WebOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zelmo::web {
namespace {

// At the default ratio of 3.0 this gives a frame of 1170 x 2532; the last test counts on that
// width.
constexpr engine::Size kPhoneCss{390, 844};

desktop::DesktopOptions forPage(std::vector<std::string_view> arguments,
                                const std::string& browserLanguage = "en-US", bool notch = false,
                                double ratio = 3.0, engine::Size css = kPhoneCss) {
  return optionsForPage(arguments, css, ratio, notch, browserLanguage);
}

TEST(WebOptions, TheFrameIsTheCanvasInTheScreensOwnPixels) {
  struct Case {
    engine::Size css;
    double ratio;
    engine::Size frame;
  };
  // Each side is multiplied by the ratio and rounded: 412 * 2.625 = 1081.5 gives 1082. A ratio of
  // 0 counts as 1. The result is held between 16 and 8192, so 5000 * 3 = 15000 is cut and 2 is
  // raised.
  const Case cases[] = {
      {{390, 844}, 3.0, {1170, 2532}},   {{412, 915}, 2.625, {1082, 2402}},
      {{360, 800}, 2.0, {720, 1600}},    {{390, 844}, 0.0, {390, 844}},
      {{5000, 5000}, 3.0, {8192, 8192}}, {{2, 2}, 1.0, {16, 16}},
  };
  for (const Case& c : cases) {
    const desktop::DesktopOptions options = forPage({}, "en", false, c.ratio, c.css);
    EXPECT_EQ(options.frameSize.width, c.frame.width) << c.css.width << " x " << c.ratio;
    EXPECT_EQ(options.frameSize.height, c.frame.height) << c.css.height << " x " << c.ratio;
  }
  EXPECT_EQ(forPage({"--size", "750x1334"}).frameSize.width, 750);
}

// The canvas is the screen: a resized or turned one is laid out again, unless the address
// asked for a screen of its own, which stays as asked between bars.
TEST(WebOptions, TheFrameFollowsTheCanvasUnlessASizeIsAsked) {
  EXPECT_TRUE(forPage({}).frameFollowsWindow);
  EXPECT_TRUE(forPage({"--lang", "de"}).frameFollowsWindow);
  EXPECT_FALSE(forPage({"--size", "750x1334"}).frameFollowsWindow);
  EXPECT_FALSE(forPage({"--device", "tablet"}).frameFollowsWindow);
}

TEST(WebOptions, TheLanguageIsTheAddressesOrElseTheBrowsers) {
  struct Case {
    std::vector<std::string_view> arguments;
    const char* browser;
    const char* language;
  };
  // The region is dropped and case is ignored, so "pt-BR" gives "pt" and "JA" gives "ja". "zz" is
  // not accepted, which leaves the browser's "de"; a browser that reports "C" gets "en".
  const Case cases[] = {
      {{}, "de-AT", "de"},
      {{}, "zh-CN", "zh"},
      {{}, "", "en"},
      {{}, "C", "en"},
      {{"--lang", "ja"}, "de", "ja"},
      {{"--lang", "JA"}, "de", "ja"},
      {{"--lang", "EN"}, "de", "en"},
      {{"--lang", "pt-BR"}, "de", "pt"},
      {{"--lang", "zz"}, "de", "de"},
      {{"--lang", ""}, "de", "de"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(forPage(c.arguments, c.browser).language, c.language) << c.browser;
}

// The splash carries the Chinese health advisory, so only Chinese players see it unless the
// address asks otherwise.
TEST(WebOptions, TheSplashIsShownByDefaultOnlyInChinese) {
  struct Case {
    std::vector<std::string_view> arguments;
    const char* browser;
    bool splash;
  };
  // Switch 0 is the splash. The language finally chosen decides, so "--lang zh" turns it on in an
  // English browser. "0=off" overrules even Chinese, while "1=on" sets another switch and leaves
  // this one off.
  const Case cases[] = {
      {{}, "zh-CN", true},
      {{}, "zh-TW", true},
      {{}, "en-GB", false},
      {{}, "ja", false},
      {{"--lang", "zh"}, "en", true},
      {{"--host-switch", "0=off"}, "zh", false},
      {{"--host-switch", "0=on"}, "en", true},
      {{"--host-switch", "1=on"}, "en", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(forPage(c.arguments, c.browser).host.switches[0], c.splash) << c.browser;
}

TEST(WebOptions, TheNotchComesFromTheSafeAreaUnlessTheAddressSaysSo) {
  EXPECT_TRUE(forPage({}, "en", true).host.notch);
  EXPECT_FALSE(forPage({}, "en", false).host.notch);
  EXPECT_FALSE(forPage({"--notch", "off"}, "en", true).host.notch);
}

// One wrong flag, or one that names a file, is dropped alone: the others still count.
TEST(WebOptions, AWrongOrFileFlagIsDroppedAlone) {
  struct Case {
    std::vector<std::string_view> arguments;
  };
  // The bad flag stands after the good one and also before it, since neither order may lose "ja".
  // Of two --lang flags the first is kept.
  const Case cases[] = {
      {{"--lang", "ja", "--size", "12x12"}},    {{"--lang", "ja", "--screenshot", "/tmp/x.png"}},
      {{"--lang", "ja", "--data-dir", "/tmp"}}, {{"--lang", "ja", "--help"}},
      {{"--lang", "ja", "--unknown"}},          {{"--size", "12x12", "--lang", "ja"}},
      {{"--lang", "ja", "--lang", "de"}},
  };
  for (const Case& c : cases) {
    // The browser says "fr", so "ja" can only have come from the argument.
    const desktop::DesktopOptions options = forPage(c.arguments, "fr");
    EXPECT_EQ(options.language, "ja");
    EXPECT_TRUE(options.screenshotPath.empty());
    EXPECT_TRUE(options.dataDir.empty());
    // 390 * 3, the canvas's own width: the 12x12 size was not taken.
    EXPECT_EQ(options.frameSize.width, 1170);
  }
}

}  // namespace
}  // namespace zelmo::web
