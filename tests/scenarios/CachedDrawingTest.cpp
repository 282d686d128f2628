// Every screen and panel drawn from the kept pictures of its cached nodes looks as it does
// drawn directly, within one level per colour channel; on the match also after the pieces
// have moved on, so a picture that went stale would show.
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/core/Stage.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"
#include "tests/scenarios/FrameDifference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

namespace scenario {
namespace {

struct FrameCase {
  const char* name;
  engine::Size frame;
};

const FrameCase kFrames[] = {{"Design", {750, 1334}}, {"TallPhone", {1080, 2400}}};

// A screen of the tour by its place in it, at a frame size.
class CachedDrawing : public ::testing::TestWithParam<std::tuple<std::size_t, FrameCase>> {};

TEST_P(CachedDrawing, LooksLikeDirectDrawing) {
  const ScreenVisit& screen = screenTour().at(std::get<0>(GetParam()));
  const engine::Size frame = std::get<1>(GetParam()).frame;
  engine::test::TempDir dir;
  ScreenVisit sized = screen;
  sized.configure = [&screen, frame](LaunchOptions& options) {
    if (screen.configure)
      screen.configure(options);
    options.frameSize = frame;
  };
  const std::unique_ptr<AppDriver> app = visit(sized, dir.file("settings.xml"), "en");
  ASSERT_NE(app, nullptr) << screen.name << " could not be reached";
  engine::Stage& stage = engine::Stage::instance();
  engine::sdl::OffscreenTarget cached(stage);
  engine::sdl::OffscreenTarget direct(stage);
  direct.setKeepsPictures(false);
  // A picture made on one frame and shown on later ones, after time has moved things on.
  ASSERT_TRUE(cached.draw(stage));
  for (int round = 1; round <= 2; ++round) {
    app->seconds(0.5);
    ASSERT_TRUE(cached.draw(stage));
    ASSERT_TRUE(direct.draw(stage));
    EXPECT_EQ(firstDifference(cached, direct), "") << "after " << round * 0.5 << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, CachedDrawing,
                         ::testing::Combine(::testing::Range<std::size_t>(0, screenTour().size()),
                                            ::testing::ValuesIn(kFrames)),
                         [](const ::testing::TestParamInfo<CachedDrawing::ParamType>& param) {
                           return screenTour().at(std::get<0>(param.param)).name + "_" +
                                  std::get<1>(param.param).name;
                         });

}  // namespace
}  // namespace scenario
