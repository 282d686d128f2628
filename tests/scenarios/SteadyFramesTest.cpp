// A screen drawn again from the sprites kept at their drawn size (the frames after the first)
// looks as its first frame, stretched on the fly, within one level per colour channel; on a
// tall phone, where every sprite is scaled.
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/core/Stage.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"
#include "tests/scenarios/FrameDifference.h"

#include <gtest/gtest.h>

#include <string>

namespace scenario {
namespace {

class SteadyFrames : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SteadyFrames, LookLikeTheFirstFrame) {
  const ScreenVisit& screen = screenTour().at(GetParam());
  engine::test::TempDir dir;
  ScreenVisit sized = screen;
  sized.configure = [&screen](LaunchOptions& options) {
    if (screen.configure)
      screen.configure(options);
    options.frameSize = {1080, 2400};
  };
  const std::unique_ptr<AppDriver> app = visit(sized, dir.file("settings.xml"), "en");
  ASSERT_NE(app, nullptr) << screen.name << " could not be reached";
  engine::Stage& stage = engine::Stage::instance();
  engine::sdl::OffscreenTarget steady(stage);
  engine::sdl::OffscreenTarget first(stage);
  for (int frame = 0; frame < 3; ++frame)
    ASSERT_TRUE(steady.draw(stage));
  // Its own renderer loads every image afresh, so this is a first frame again.
  ASSERT_TRUE(first.draw(stage));
  EXPECT_EQ(firstDifference(steady, first), "");
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, SteadyFrames,
                         ::testing::Range<std::size_t>(0, screenTour().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                           return screenTour().at(param.param).name;
                         });

}  // namespace
}  // namespace scenario
