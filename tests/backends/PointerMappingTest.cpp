/*
 * Checks the path from a window pixel through the letterbox into design coordinates, whose y axis
 * points up from the bottom. Each row builds the letterbox and a design resolution from the same
 * frame size, then expects either a design point or no value when the pixel lies outside the
 * frame.
 */
#include "engine/backends/sdl/PointerMapping.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// The comparison is strict, so a frame of exactly 750:1334 keeps the fixed width. The policy
// decides which design side may grow: 1080 x 2400 keeps 750 across and gets 2400 / (1080 / 750) =
// 1666.67 in height.
DesignResolution gameResolution(float frameW, float frameH) {
  // The game's rule: fixed height on frames relatively wider than 750:1334, fixed width otherwise.
  const bool wider = frameW / frameH > 750.0f / 1334.0f;
  return DesignResolution{{frameW, frameH},
                          {750, 1334},
                          wider ? ResolutionPolicy::FixedHeight : ResolutionPolicy::FixedWidth};
}

// An empty design value means that the pixel must be rejected, as on a bar.
struct MappingCase {
  const char* name;
  int windowW, windowH;
  float frameW, frameH;
  PixelPoint window;
  std::optional<Vec2> design;
};

class PointerMappingCases : public ::testing::TestWithParam<MappingCase> {};

TEST_P(PointerMappingCases, WindowPixelLandsOnTheDesignPoint) {
  const MappingCase& c = GetParam();
  const Letterbox box(c.windowW, c.windowH, static_cast<int>(c.frameW), static_cast<int>(c.frameH));
  const std::optional<Vec2> got = windowToDesign(c.window, box, gameResolution(c.frameW, c.frameH));
  // Both sides must agree on whether there is a point before either is dereferenced; when both are
  // empty the case has passed and the test returns.
  ASSERT_EQ(got.has_value(), c.design.has_value());
  if (!got)
    return;
  EXPECT_NEAR(got->x, c.design->x, 0.01);
  EXPECT_NEAR(got->y, c.design->y, 0.01);
}

// Tall phone 1080x2400 (fixed width: design 750 x 1666.67) shown at 540x1200, and in a square
// 1000x1000 window (scale 1/2.4, bars of 275 pixels left and right).
// Wide tablet 2048x1536 (fixed height: design 1778.67 x 1334) in a 600x1000 window
// (scale 600/2048, bars of 275 pixels above and below).
INSTANTIATE_TEST_SUITE_P(
    Table, PointerMappingCases,
    ::testing::Values(
        MappingCase{"TallTopLeft", 540, 1200, 1080, 2400, {0, 0}, Vec2{0, 1666.6667f}},
        MappingCase{"TallBottomRight", 540, 1200, 1080, 2400, {540, 1199.99f}, std::nullopt},
        MappingCase{"TallCentre", 540, 1200, 1080, 2400, {270, 600}, Vec2{375, 833.3333f}},
        MappingCase{
            "TallLetterboxedCentre", 1000, 1000, 1080, 2400, {500, 500}, Vec2{375, 833.3333f}},
        MappingCase{"TallLetterboxedNearLeftEdge",
                    1000,
                    1000,
                    1080,
                    2400,
                    {276, 1000 - 0.5f},
                    Vec2{1.0f * 2.4f / 1.44f, 0.5f * 2.4f / 1.44f}},
        MappingCase{"TallOnLeftBar", 1000, 1000, 1080, 2400, {100, 500}, std::nullopt},
        MappingCase{"TallOnRightBar", 1000, 1000, 1080, 2400, {726, 500}, std::nullopt},
        MappingCase{"WideCentre", 600, 1000, 2048, 1536, {300, 500}, Vec2{889.3333f, 667}},
        MappingCase{"WideTopLeft", 600, 1000, 2048, 1536, {0, 275}, Vec2{0, 1334}},
        MappingCase{"WideOnTopBar", 600, 1000, 2048, 1536, {300, 200}, std::nullopt},
        MappingCase{"WideOnBottomBar", 600, 1000, 2048, 1536, {300, 726}, std::nullopt},
        MappingCase{"DesignSizedWindow", 750, 1334, 750, 1334, {100, 334}, Vec2{100, 1000}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Both ratios come from the same float division here, so they compare equal and the strict test
// picks FixedWidth.
TEST(PointerMapping, GameRuleKeepsFixedWidthAtExactlyTheDesignAspect) {
  EXPECT_EQ(gameResolution(750, 1334).policy, ResolutionPolicy::FixedWidth);
  EXPECT_EQ(gameResolution(2048, 1536).policy, ResolutionPolicy::FixedHeight);
  EXPECT_FLOAT_EQ(gameResolution(2048, 1536).visibleSize().height, 1334);
  EXPECT_FLOAT_EQ(gameResolution(1080, 2400).visibleSize().width, 750);
}

}  // namespace
}  // namespace engine::sdl
