// A running six-seat match drawn frame after frame only where each frame changed looks as the
// same frame drawn afresh, within one level per colour channel; on a tall phone, where every
// sprite is scaled, while pieces hop and the seat on turn pulses.
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/core/Stage.h"
#include "game/board/GameBoard.h"
#include "game/rules/BoardDefs.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"
#include "tests/scenarios/FrameDifference.h"

#include <gtest/gtest.h>

namespace scenario {
namespace {

TEST(ChangedFrames, LookLikeTheFrameDrawnAfresh) {
  engine::test::TempDir dir;
  LaunchOptions options(dir.file("settings.xml"));
  options.frameSize = {1080, 2400};
  AppDriver app(options, makeGame);
  seedSeats(app.settings(),
            {PT_COMPUTER, PT_COMPUTER, PT_COMPUTER, PT_COMPUTER, PT_COMPUTER, PT_COMPUTER});
  ASSERT_TRUE(app.launch());
  ASSERT_TRUE(startMatch(app));
  ASSERT_TRUE(waitForRound(app, 2, 120));
  engine::Stage& stage = engine::Stage::instance();
  engine::sdl::OffscreenTarget changes(stage);
  ASSERT_TRUE(changes.draw(stage));
  int drawnWhole = 0;
  constexpr int kFrames = 60;
  for (int frame = 1; frame <= kFrames; ++frame) {
    app.frames(1);
    ASSERT_TRUE(changes.draw(stage));
    drawnWhole += changes.drewWhole() ? 1 : 0;
    if (frame % 20 == 0) {
      // Its own renderer loads every texture afresh, so the next frame is drawn whole.
      engine::sdl::OffscreenTarget afresh(stage);
      ASSERT_TRUE(afresh.draw(stage));
      EXPECT_EQ(firstDifference(changes, afresh), "") << "frame " << frame;
    }
  }
  EXPECT_LT(drawnWhole, kFrames / 4) << "most frames of a match draw only what changed";
}

}  // namespace
}  // namespace scenario
