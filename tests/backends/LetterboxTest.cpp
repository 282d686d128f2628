/*
 * Checks how a frame is scaled and centred inside a window of another shape, using a table of
 * sizes with results worked out by hand. Each row builds one Letterbox and then tests its scale,
 * its bars, the mapping in both directions and the inside test.
 */
#include "engine/backends/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

struct LetterboxCase {
  const char* name;
  int windowW, windowH, frameW, frameH;
  float scale, offsetX, offsetY;
};

class LetterboxCases : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxCases, FitsTheFrameWholeAndCentred) {
  const LetterboxCase& c = GetParam();
  const Letterbox box(c.windowW, c.windowH, c.frameW, c.frameH);
  EXPECT_FLOAT_EQ(box.scale(), c.scale);
  EXPECT_FLOAT_EQ(box.offsetX(), c.offsetX);
  EXPECT_FLOAT_EQ(box.offsetY(), c.offsetY);
  // The frame's far corner must land one bar's width short of the window's far corner, which
  // proves that the bars on opposite sides are equal.
  const PixelPoint corner =
      box.frameToWindow({static_cast<float>(c.frameW), static_cast<float>(c.frameH)});
  EXPECT_FLOAT_EQ(corner.x, c.windowW - c.offsetX);
  EXPECT_FLOAT_EQ(corner.y, c.windowH - c.offsetY);
  const PixelPoint back = box.windowToFrame(box.frameToWindow({123, 456}));
  EXPECT_NEAR(back.x, 123, 1e-3);
  EXPECT_NEAR(back.y, 456, 1e-3);
  EXPECT_FALSE(box.isInsideFrame({c.offsetX - 1, c.offsetY - 1}));
  EXPECT_TRUE(box.isInsideFrame({c.offsetX + 1, c.offsetY + 1}));
}

// The scale is the smaller of the two window-to-frame ratios: 1000 / 2400 makes a 1080-wide frame
// 450 wide, leaving (1000 - 450) / 2 = 275 on each side.
INSTANTIATE_TEST_SUITE_P(
    Table, LetterboxCases,
    ::testing::Values(
        LetterboxCase{"SameSize", 750, 1334, 750, 1334, 1, 0, 0},
        LetterboxCase{"HalfSize", 540, 1200, 1080, 2400, 0.5f, 0, 0},
        LetterboxCase{"TallFrameInSquareWindow", 1000, 1000, 1080, 2400, 1000.f / 2400, 275, 0},
        LetterboxCase{"WideFrameInTallWindow", 600, 1000, 2048, 1536, 600.f / 2048, 0, 275},
        LetterboxCase{"GrownWindow", 1500, 2668, 750, 1334, 2, 0, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace engine::sdl
