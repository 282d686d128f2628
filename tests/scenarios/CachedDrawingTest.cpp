// Every screen and panel drawn from the kept pictures of its cached nodes looks as it does
// drawn directly, within one level per colour channel; on the match also after the pieces
// have moved on, so a picture that went stale would show.
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/core/Stage.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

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

// The first pixel (x, y down) where the two frames differ by more than one level, or "".
std::string firstDifference(const engine::sdl::OffscreenTarget& cached,
                            const engine::sdl::OffscreenTarget& direct) {
  if (cached.width() != direct.width() || cached.height() != direct.height())
    return "the frames differ in size";
  const auto apart = [](int a, int b) { return std::abs(a - b) > 1; };
  for (int y = 0; y < cached.height(); ++y) {
    for (int x = 0; x < cached.width(); ++x) {
      const engine::Rgba a = *cached.pixel(x, y);
      const engine::Rgba b = *direct.pixel(x, y);
      if (apart(a.r, b.r) || apart(a.g, b.g) || apart(a.b, b.b) || apart(a.a, b.a)) {
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": cached " +
               std::to_string(a.r) + "/" + std::to_string(a.g) + "/" + std::to_string(a.b) +
               ", direct " + std::to_string(b.r) + "/" + std::to_string(b.g) + "/" +
               std::to_string(b.b);
      }
    }
  }
  return "";
}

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
