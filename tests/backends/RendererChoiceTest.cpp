/*
 * Checks three small decisions about the display: whether an OpenGL renderer string belongs to a
 * software rasteriser, whether a device folder shows a graphics device, and which frame rate is
 * reported from the times frames were shown. The first and last run from tables of cases. The
 * device test builds small folder trees under the temporary directory and removes them at its end.
 * No window or real device is opened, since strings, paths and times are passed in.
 */
#include "engine/backends/sdl/FrameRateCounter.h"
#include "engine/backends/sdl/RendererChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace engine::sdl {
namespace {

struct RasteriserCase {
  const char* glRenderer;
  bool software;
};

class SoftwareRasteriser : public ::testing::TestWithParam<RasteriserCase> {};

TEST_P(SoftwareRasteriser, IsKnownByItsOpenGlRendererString) {
  EXPECT_EQ(isSoftwareRasteriser(GetParam().glRenderer), GetParam().software)
      << GetParam().glRenderer;
}

// The AMD string contains "LLVM" yet is hardware, so matching that word alone would be too wide.
// "LLVMPIPE" needs a match that ignores case, and the ANGLE string has the name in its middle. An
// empty string counts as hardware.
INSTANTIATE_TEST_SUITE_P(
    Strings, SoftwareRasteriser,
    ::testing::Values(RasteriserCase{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                      RasteriserCase{"softpipe", true}, RasteriserCase{"Google SwiftShader", true},
                      RasteriserCase{"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device), "
                                     "SwiftShader driver)",
                                     true},
                      RasteriserCase{"LLVMPIPE", true},
                      RasteriserCase{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      RasteriserCase{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
                      RasteriserCase{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
                      RasteriserCase{"", false}));

TEST(GraphicsDevice, IsADrmNodeOrNvidiasControlNode) {
  const std::filesystem::path base =
      std::filesystem::path(::testing::TempDir()) / ("zelmo_dev_" + std::to_string(::getpid()));
  const struct {
    std::vector<std::string> files;
    bool device;
  } cases[] = {
      {{}, false},           {{"dri/by-path"}, false}, {{"dri/renderD128"}, true},
      {{"dri/card0"}, true}, {{"nvidiactl"}, true},    {{"null", "dri"}, false},
  };
  int index = 0;
  for (const auto& c : cases) {
    const std::filesystem::path folder = base / std::to_string(index++);
    std::filesystem::create_directories(folder);
    for (const std::string& file : c.files) {
      std::filesystem::create_directories((folder / file).parent_path());
      // An empty regular file stands in for the device node, so the answer has to come from names
      // and not from the node's type. In the last case "dri" is itself a file, not a folder.
      std::ofstream(folder / file) << "";
    }
    EXPECT_EQ(hasGraphicsDevice(folder.string()), c.device) << ::testing::PrintToString(c.files);
  }
  EXPECT_FALSE(hasGraphicsDevice((base / "missing").string()));
  std::filesystem::remove_all(base);
}

struct RateCase {
  const char* name;
  std::vector<double> shownAt;  // seconds
  std::vector<double> reports;
};

class FrameRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(FrameRate, ReportsOnceASecondOfFramesShown) {
  FrameRateCounter counter;
  std::vector<double> reports;
  for (double at : GetParam().shownAt)
    if (const std::optional<double> rate = counter.frameShown(at))
      reports.push_back(*rate);
  // Stops here on a different count, because the loop below indexes both lists.
  ASSERT_EQ(reports.size(), GetParam().reports.size());
  for (std::size_t i = 0; i < reports.size(); ++i)
    EXPECT_NEAR(reports[i], GetParam().reports[i], 1e-9) << i;
}

// Gives frames + 1 times, as the first one only starts the clock: 49 ends at 0.98 s, just short of
// a report.
std::vector<double> everyFiftieth(int frames, double from = 0) {
  std::vector<double> times;
  for (int i = 0; i <= frames; ++i)
    times.push_back(from + i * 0.02);
  return times;
}

// In the stall case two frames follow the first within 2.5 s, giving 2 / 2.5 = 0.8; the frame at
// 2.6 belongs to the next period.
INSTANTIATE_TEST_SUITE_P(
    Times, FrameRate,
    ::testing::Values(RateCase{"NoneBeforeASecond", everyFiftieth(49), {}},
                      RateCase{"FiftyASecond", everyFiftieth(100, 10), {50, 50}},
                      RateCase{"AStallCountsAsItsFullTime", {0, 0.5, 2.5, 2.6}, {0.8}},
                      RateCase{"OneFrameIsNoRate", {3}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine::sdl
