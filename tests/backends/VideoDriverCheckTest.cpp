#include "engine/backends/sdl/VideoDriverCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/platform/FakeEnvironment.h"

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

// Every run under a virtual X display printed libwayland's "XDG_RUNTIME_DIR is invalid" line,
// because SDL tried Wayland, which had no socket to find, on the way.
TEST(VideoDriversToTry, WaylandIsLeftOutOnlyWhenItHasNoSocketToFind) {
  const std::vector<std::string> sdl = {"x11", "wayland", "KMSDRM", "offscreen", "dummy"};
  struct Case {
    std::map<std::string, std::string> variables;
    std::string drivers;  // empty: SDL's own choice
  };
  const Case cases[] = {
      {{}, "x11,KMSDRM,offscreen,dummy"},
      {{{"DISPLAY", ":99"}}, "x11,KMSDRM,offscreen,dummy"},
      {{{"XDG_RUNTIME_DIR", ""}}, "x11,KMSDRM,offscreen,dummy"},
      {{{"XDG_RUNTIME_DIR", "run/user/0"}}, "x11,KMSDRM,offscreen,dummy"},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, "x11,KMSDRM,offscreen,dummy"},
      {{{"XDG_RUNTIME_DIR", "/run/user/1000"}}, ""},
      {{{"WAYLAND_DISPLAY", "/tmp/wayland-1"}}, ""},
      {{{"SDL_VIDEODRIVER", "dummy"}}, ""},
  };
  for (const Case& c : cases) {
    const test::FakeEnvironment environment(c.variables);
    std::string described;
    for (const auto& [name, value] : c.variables)
      described += name + "=" + value + " ";
    EXPECT_EQ(videoDriversToTry(sdl, environment), c.drivers) << described;
  }
  EXPECT_EQ(videoDriversToTry({"x11", "offscreen"}, test::FakeEnvironment({})), "")
      << "nothing to leave out";
}

// 4 of 330 launches under a virtual X display started just before the game exited at once:
// the server did not take connections yet, and SDL fell back on its offscreen driver.
TEST(DisplayWorthWaitingFor, IsTheNamedDisplayWhenSdlFellBackOnNothing) {
  struct Case {
    const char* driver;
    std::map<std::string, std::string> variables;
    std::string display;  // empty: no reason to ask again
  };
  const Case cases[] = {
      {"offscreen", {{"DISPLAY", ":99"}}, "DISPLAY=:99"},
      {"dummy", {{"DISPLAY", ":99"}}, "DISPLAY=:99"},
      {"offscreen",
       {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}},
       "WAYLAND_DISPLAY=wayland-0"},
      {"x11", {{"DISPLAY", ":99"}}, ""},
      {"offscreen", {}, ""},
      {"offscreen", {{"DISPLAY", ""}}, ""},
      {"offscreen", {{"DISPLAY", ":99"}, {"SDL_VIDEODRIVER", "offscreen"}}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(displayWorthWaitingFor(c.driver, test::FakeEnvironment(c.variables)), c.display)
        << c.driver << " " << c.display;
  }
}

}  // namespace
}  // namespace engine::sdl
