#include <gtest/gtest.h>

#include "tests/resources/RgbaImage.h"

namespace resource_checks {
namespace {

struct ImageCase {
  const char* path;
  int width;
  int height;
};

class StandaloneImageTest : public ::testing::TestWithParam<ImageCase> {};

// Layouts are computed from these natural sizes, so they stay fixed.
TEST_P(StandaloneImageTest, DecodesAtItsSize) {
  std::string error;
  auto image = loadRgbaImage(resourcePath(GetParam().path), error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, GetParam().width) << GetParam().path;
  EXPECT_EQ(image->height, GetParam().height) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Images, StandaloneImageTest,
                         ::testing::Values(ImageCase{"bgs/menu_bg.png", 750, 1334},
                                           ImageCase{"bgs/game_bg.png", 750, 1334},
                                           ImageCase{"bgs/panel_bg.png", 660, 980},
                                           ImageCase{"bgs/panel_inner_bg.png", 580, 650},
                                           ImageCase{"res/game_age.png", 160, 200}));

// The full-screen backgrounds are drawn edge to edge: no transparent pixel may show the clear
// colour.
TEST(ScreenBackgrounds, AreOpaque) {
  for (const char* path : {"bgs/menu_bg.png", "bgs/game_bg.png"}) {
    std::string error;
    auto image = loadRgbaImage(resourcePath(path), error);
    ASSERT_TRUE(image) << error;
    std::size_t seeThrough = 0;
    for (const Rgba& p : image->pixels) {
      seeThrough += p.a < 255 ? 1 : 0;
    }
    EXPECT_EQ(seeThrough, 0u) << path;
  }
}

}  // namespace
}  // namespace resource_checks
