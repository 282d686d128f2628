#include <gtest/gtest.h>

#include "game/services/ResourceNames.h"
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

const ImageCase kImageCases[] = {
    ImageCase{res::image::kMenuBg, 750, 1334}, ImageCase{res::image::kGameBg, 750, 1334},
    ImageCase{res::image::kPanelBg, 660, 980}, ImageCase{res::image::kPanelInnerBg, 580, 650},
    ImageCase{res::image::kGameAge, 160, 200},
};

INSTANTIATE_TEST_SUITE_P(Images, StandaloneImageTest, ::testing::ValuesIn(kImageCases));

// The full-screen backgrounds are drawn edge to edge: no transparent pixel may show the clear
// colour.
TEST(ScreenBackgrounds, AreOpaque) {
  for (const char* path : {res::image::kMenuBg, res::image::kGameBg}) {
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

TEST(ImageNames, EveryNamedImageHasACase) {
  for (const char* name : res::kImages) {
    bool found = false;
    for (const ImageCase& c : kImageCases) {
      found = found || std::string(c.path) == name;
    }
    EXPECT_TRUE(found) << name << " has no case in the image table";
  }
}

}  // namespace
}  // namespace resource_checks
