#include "engine/backends/sdl/VideoDriverCheck.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

struct DriverCase {
  const char* name;
  const char* driver;     // what SDL chose
  const char* requested;  // SDL_VIDEODRIVER, empty when unset
  bool refused;
};

class VideoDriverChoice : public ::testing::TestWithParam<DriverCase> {};

// Found by running the program with no display: SDL chose its offscreen driver and the window
// run went on for ever showing nothing.
TEST_P(VideoDriverChoice, InvisibleDriversNeedToBeAskedFor) {
  const DriverCase& c = GetParam();
  EXPECT_EQ(drawsNowhere(c.driver, c.requested), c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VideoDriverChoice,
    ::testing::Values(DriverCase{"X11", "x11", "", false},
                      DriverCase{"Wayland", "wayland", "", false},
                      DriverCase{"OffscreenFallback", "offscreen", "", true},
                      DriverCase{"DummyFallback", "dummy", "", true},
                      DriverCase{"DummyAskedFor", "dummy", "dummy", false},
                      DriverCase{"OffscreenAskedForInAnyCase", "offscreen", "OFFSCREEN", false},
                      DriverCase{"OffscreenInAList", "offscreen", "x11,offscreen", false},
                      DriverCase{"OtherDriverAskedFor", "offscreen", "x11", true},
                      DriverCase{"PrefixIsNotTheName", "offscreen", "off", true}),
    [](const ::testing::TestParamInfo<DriverCase>& param) {
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace engine::sdl
