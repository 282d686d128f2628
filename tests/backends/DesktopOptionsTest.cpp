#include "app/desktop/DesktopOptions.h"

#include <gtest/gtest.h>

namespace zelmo::desktop {
namespace {

struct OptionsCase {
    const char* name;
    std::vector<std::string_view> arguments;
    bool accepted;
    engine::Size frame{1080, 2400};
    std::string screenshot{};
    double after = 0;
};

class DesktopOptionCases : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(DesktopOptionCases, ParsesStrictly) {
    const OptionsCase& c = GetParam();
    const ParsedOptions parsed = parseDesktopOptions(c.arguments);
    ASSERT_EQ(parsed.options.has_value(), c.accepted) << parsed.error;
    if (!parsed.options) {
        EXPECT_FALSE(parsed.error.empty());
        return;
    }
    EXPECT_EQ(parsed.options->frameSize, c.frame);
    EXPECT_EQ(parsed.options->screenshotPath, c.screenshot);
    EXPECT_DOUBLE_EQ(parsed.options->afterSeconds, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DesktopOptionCases,
    ::testing::Values(
        OptionsCase{"Nothing", {}, true},
        OptionsCase{"DevicePhone", {"--device", "1170x2532"}, true, {1170, 2532}},
        OptionsCase{"DeviceTablet", {"--device", "tablet"}, true, {2048, 1536}},
        OptionsCase{"DeviceDesign", {"--device", "750x1334"}, true, {750, 1334}},
        OptionsCase{"UnknownDevice", {"--device", "1234x5678"}, false},
        OptionsCase{"Size", {"--size", "800x1280"}, true, {800, 1280}},
        OptionsCase{"SizeSmallest", {"--size", "16x16"}, true, {16, 16}},
        OptionsCase{"SizeTooSmall", {"--size", "15x100"}, false},
        OptionsCase{"SizeTooLarge", {"--size", "100x8193"}, false},
        OptionsCase{"SizeNegative", {"--size", "-100x200"}, false},
        OptionsCase{"SizeSpaces", {"--size", " 100x200"}, false},
        OptionsCase{"SizeTrailing", {"--size", "100x200px"}, false},
        OptionsCase{"SizeUpperX", {"--size", "100X200"}, false},
        OptionsCase{"SizeTwoX", {"--size", "100x200x3"}, false},
        OptionsCase{"SizeHuge", {"--size", "99999999999x2"}, false},
        OptionsCase{"SizeMissing", {"--size"}, false},
        OptionsCase{"SizeAndDevice", {"--size", "100x200", "--device", "tablet"}, false},
        OptionsCase{"Screenshot", {"--screenshot", "out/shot.png", "--after", "1.5"}, true, {1080, 2400},
                    "out/shot.png", 1.5},
        OptionsCase{"ScreenshotWithoutAfter", {"--screenshot", "a.png"}, true, {1080, 2400}, "a.png", 0},
        OptionsCase{"AfterWithoutScreenshot", {"--after", "2"}, false},
        OptionsCase{"AfterNotANumber", {"--screenshot", "a.png", "--after", "soon"}, false},
        OptionsCase{"AfterNegative", {"--screenshot", "a.png", "--after", "-1"}, false},
        OptionsCase{"AfterExponent", {"--screenshot", "a.png", "--after", "1e3"}, false},
        OptionsCase{"AfterTooLong", {"--screenshot", "a.png", "--after", "3601"}, false},
        OptionsCase{"ScreenshotLooksLikeAFlag", {"--screenshot", "--after"}, false},
        OptionsCase{"ScreenshotIsAFolder", {"--screenshot", "shots/"}, false},
        OptionsCase{"UnknownFlag", {"--fullscreen"}, false},
        OptionsCase{"StrayValue", {"1080x2400"}, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DesktopOptions, HelpIsRecognisedAndListsTheDevices) {
    const ParsedOptions parsed = parseDesktopOptions({"--help"});
    ASSERT_TRUE(parsed.options.has_value());
    EXPECT_TRUE(parsed.options->showHelp);
    EXPECT_NE(usageText().find("2048x1536"), std::string::npos);
}

}  // namespace
}  // namespace zelmo::desktop
