#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

// Along the bottom of a panel's body the frame is plain: a row of dots there read as a page
// indicator, which only the help panel has (it draws its own, one dot per page).
bool rowIsPlain(const RgbaImage& image, int y, int fromX, int toX) {
  const Rgba& first = image.at(fromX, y);
  for (int x = fromX; x <= toX; ++x) {
    const Rgba& p = image.at(x, y);
    if (std::abs(p.r - first.r) > 3 || std::abs(p.g - first.g) > 3 || std::abs(p.b - first.b) > 3)
      return false;
  }
  return true;
}

// Regression: the panel bodies carried a row of six dots along their lower edge.
TEST(PanelBodies, CarryNoRowOfDots) {
  std::string error;
  auto panel = loadRgbaImage(resourcePath(res::image::kPanelBg), error);
  ASSERT_TRUE(panel) << error;
  for (int y = panel->height - 44; y <= panel->height - 26; ++y)
    EXPECT_TRUE(rowIsPlain(*panel, y, 200, 460)) << "panel_bg.png row " << y;

  auto sheet = readSheetPlist(resourcePath(res::sheet::kCommon), error);
  ASSERT_TRUE(sheet) << error;
  auto image = loadRgbaImage(resourcePath(std::string("res/") + sheet->textureFileName), error);
  ASSERT_TRUE(image) << error;
  const auto found = sheet->frames.find(res::frame::kDialogBg);
  ASSERT_NE(found, sheet->frames.end());
  const RgbaImage dialog = image->crop(found->second.frame);
  for (int y = dialog.height - 40; y <= dialog.height - 22; ++y)
    EXPECT_TRUE(rowIsPlain(dialog, y, 200, 420)) << "dialog_bg.png row " << y;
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
