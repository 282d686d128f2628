/*
 * Checks the scenario driver itself: that it runs the real game without a window, and that
 * playToResult gives up on a match that would not end. The second test brings about both ways of
 * giving up and looks for the reason and the board state in the returned text.
 */
#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TempDir.h"
#include "game/board/GameBoard.h"
#include "game/match/PausePanel.h"
#include "game/rules/BoardDefs.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"

#include <gtest/gtest.h>

namespace scenario {
namespace {

TEST(Driver, LaunchesTheGameHeadlessWithRealSizes) {
  engine::test::TempDir dir;
  AppDriver app(LaunchOptions(dir.file("settings.xml")), makeGame);
  ASSERT_TRUE(app.launch());
  app.frames(5);
  ASSERT_NE(app.scene(), nullptr);
  EXPECT_EQ(app.windowSize(), (engine::Size{750, 1334}));
  const std::vector<engine::Label*> labels = findAll<engine::Label>(app.scene());
  ASSERT_FALSE(labels.empty());
  // A width above 0 shows that the text was really measured with a font.
  for (const engine::Label* label : labels)
    EXPECT_GT(label->contentSize().width, 0) << label->string();
  // These inputs have no checks of their own; the game just has to survive them.
  app.tap({375, 600});
  app.drag({100, 100}, {600, 900});
  app.back();
  app.background();
  app.frames(3);
  app.foreground();
  app.frames(3);
}

// A match that would never end hung its test for the whole time-out; now it stops at once.
TEST(Driver, AMatchThatDoesNotEndStopsWithTheRoundAndTheBoard) {
  struct Case {
    const char* what;
    bool paused;
    int roundCap;
    std::string reason;
  };
  // The first match runs freely and passes its low cap of 3. The second is paused in round 2, so
  // its round stands still and the time limit per round must stop it, well before kRoundCap
  // matters.
  const Case cases[] = {
      {"past the round cap", false, 3, "the match is past round 3 and would not end: "},
      {"a round that never ends", true, kRoundCap, " has lasted 60 s: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::test::TempDir dir;
    LaunchOptions options(dir.file("settings.xml"));
    {
      engine::SettingsStore store(options.settingsFile);
      seedSeats(store, {PT_COMPUTER, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
    }
    AppDriver app(options, makeGame);
    ASSERT_TRUE(app.launch());
    ASSERT_TRUE(startMatch(app));
    if (c.paused) {
      ASSERT_TRUE(waitForRound(app, 2, 60));
      app.back();
      ASSERT_NE(openPanel<PausePanel>(app.scene()), nullptr);
    }
    const std::string stopped = playToResult(app, {}, c.roundCap);
    EXPECT_NE(stopped.find(c.reason), std::string::npos) << stopped;
    // The board state string follows, to paste into the lab.
    EXPECT_NE(stopped.find("#"), std::string::npos) << stopped;
    // The stop comes at the first round past the cap, so with cap 3 the board shows round 4 at
    // most.
    EXPECT_LE(shownBoard(app)->getGameStep(), c.roundCap + 1);
  }
}

}  // namespace
}  // namespace scenario
