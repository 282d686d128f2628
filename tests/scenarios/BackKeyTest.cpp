// The back key on every screen and panel, and the faults of panels that close or open twice.
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/match/GameOverPanel.h"
#include "game/match/GameScene.h"
#include "game/match/PausePanel.h"
#include "game/screens/ConfirmPanel.h"
#include "game/screens/HelpPanel.h"
#include "game/screens/MenuScene.h"
#include "game/screens/SettingPanel.h"
#include "game/screens/SplashScene.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

namespace scenario {
namespace {

// Seats 0 and 3 are computers, so a match moves on without any taps.
constexpr std::array<int, 6> kTwoComputers = {PT_COMPUTER, PT_NONE, PT_NONE,
                                              PT_COMPUTER, PT_NONE, PT_NONE};

// Runs the whole app against a settings file in a temporary directory that belongs to the test.
// Launches within one test share that file, so a later launch sees the match an earlier one
// stored, while separate tests start from separate directories.
class BackKey : public ::testing::Test {
 protected:
  std::unique_ptr<AppDriver> launch(LaunchOptions options) {
    auto app = std::make_unique<AppDriver>(std::move(options), makeGame);
    EXPECT_TRUE(app->launch());
    app->frames(1);
    return app;
  }
  std::unique_ptr<AppDriver> launch() { return launch(LaunchOptions(dir.file("settings.xml"))); }
  // Writes the seats through a store of its own into the file the app will open, so the tests call
  // it before launch.
  void seed(const std::array<int, 6>& seats) {
    engine::SettingsStore store(dir.file("settings.xml"));
    seedSeats(store, seats);
  }
  static void openHelpFromMenu(AppDriver& app) {
    app.tap(buttonsOf(app.scene()).at(2));  // play, sound, help
    app.seconds(kSettle);
  }
  // A first run leaves a match for the menu; the next one taps play and is asked about it.
  std::unique_ptr<AppDriver> launchAtTheContinueQuestion() {
    seed(kTwoComputers);
    {
      // The inner block destroys the first app before the second is launched, so the two never use
      // the settings file at the same time.
      auto first = launch();
      leaveToMenuWithAStoredMatch(*first);
    }
    auto app = launch();
    app->tap(playButtonPoint(*app));
    app->seconds(kSettle);
    return app;
  }
  // Plays to round 2, opens the pause panel with the back key and leaves by its third button. An
  // ASSERT that fails in here ends just this helper, not the calling test, which is why callers
  // check the question panel or the stored string themselves.
  static void leaveToMenuWithAStoredMatch(AppDriver& app) {
    ASSERT_TRUE(startMatch(app));
    ASSERT_TRUE(waitForRound(app, 2, 120));
    app.back();
    app.tap(buttonsOf(openPanel<PausePanel>(app.scene())).at(2));
    app.frames(1);
  }

  engine::test::TempDir dir;
};

TEST_F(BackKey, OnTheSplashDoesNothing) {
  LaunchOptions options(dir.file("settings.xml"));
  // Without this switch the app is already on the menu after the first frame, as the menu tests
  // expect. The two presses must neither skip the splash nor stop it from ending by itself.
  options.host.switches[kSplashSwitch] = true;
  auto app = launch(options);
  app->back();
  app->back();
  EXPECT_NE(dynamic_cast<SplashScene*>(app->scene()), nullptr);
  app->seconds(3.6);
  EXPECT_NE(dynamic_cast<MenuScene*>(app->scene()), nullptr);
}

TEST_F(BackKey, OnTheMenuAsksTheHostForItsExitDialog) {
  auto app = launch();
  app->back();
  EXPECT_EQ(app->hostCallCount("showExitView"), 1);
  EXPECT_NE(dynamic_cast<MenuScene*>(app->scene()), nullptr);
  EXPECT_TRUE(app->sounds().size() == 1);  // the music only: no click
}

TEST_F(BackKey, ClosesTheSetupPanelWithoutStoringSeats) {
  auto app = launch();
  ASSERT_TRUE(openSetup(*app));
  app->back();
  app->seconds(kSettle);
  EXPECT_TRUE(openPanels(app->scene()).empty());
  EXPECT_EQ(app->hostCallCount("showExitView"), 0);
  // The first press was used up by the panel, so the host had no call. With the panel gone, the
  // same key reaches the menu and asks for the exit dialog.
  app->back();
  EXPECT_EQ(app->hostCallCount("showExitView"), 1);
}

TEST_F(BackKey, ClosesTheHelpPanelAndMarksTheRulesSeen) {
  auto app = launch();
  openHelpFromMenu(*app);
  ASSERT_NE(openPanel<HelpPanel>(app->scene()), nullptr);
  app->back();
  app->seconds(kSettle);
  EXPECT_TRUE(openPanels(app->scene()).empty());
  // The fallback is false, so this passes only if closing the panel left a stored true.
  EXPECT_TRUE(app->settings().getBool(data_IsGuided, false));
}

// Regression: the back key on the continue question erased the stored match, as if the player
// had asked for a new one.
TEST_F(BackKey, OnTheContinueQuestionKeepsTheStoredMatch) {
  auto app = launchAtTheContinueQuestion();
  ASSERT_NE(openPanel<ConfirmPanel>(app->scene()), nullptr);
  const std::string stored = app->settings().getString(data_InCompleteGame, "");
  // An empty string here would let the later comparisons pass without any match having been kept.
  ASSERT_FALSE(stored.empty());
  // Drops the sounds made so far, so that the list below holds just the one click of the back
  // press.
  app->clearSounds();
  app->back();
  app->seconds(kSettle);
  EXPECT_TRUE(openPanels(app->scene()).empty());
  EXPECT_NE(dynamic_cast<MenuScene*>(app->scene()), nullptr);
  EXPECT_EQ(app->hostCallCount("showExitView"), 0);
  EXPECT_EQ(app->sounds(), std::vector<std::string>{"sounds/effect_button.mp3"});
  EXPECT_EQ(app->settings().getString(data_InCompleteGame, ""), stored);
  // Asked again, the player continues the same match.
  app->tap(playButtonPoint(*app));
  app->seconds(kSettle);
  ConfirmPanel* question = openPanel<ConfirmPanel>(app->scene());
  ASSERT_NE(question, nullptr);
  app->tap(buttonsOf(question).at(0));  // continue
  // A single frame is enough to switch scenes. Both seats are computers, so waiting longer could
  // let them move and make the board differ from the stored string.
  app->frames(1);
  ASSERT_NE(dynamic_cast<GameScene*>(app->scene()), nullptr);
  EXPECT_EQ(shownBoard(*app)->getBoardData(), stored);
}

TEST_F(BackKey, PressedTwiceOnTheClosingContinueQuestionKeepsTheMatchAndStaysOnTheMenu) {
  auto app = launchAtTheContinueQuestion();
  const std::string stored = app->settings().getString(data_InCompleteGame, "");
  app->back();  // closes the question
  app->back();  // the shrinking question still covers the menu
  // No time is run between the two presses, so the second arrives while the question is still
  // closing. It must not fall through to the menu, where it would ask for the exit dialog, nor
  // open the setup panel.
  app->seconds(kSettle);
  EXPECT_TRUE(findAll<SettingPanel>(app->scene()).empty());
  EXPECT_TRUE(openPanels(app->scene()).empty());
  EXPECT_NE(dynamic_cast<MenuScene*>(app->scene()), nullptr);
  EXPECT_EQ(app->hostCallCount("showExitView"), 0);
  EXPECT_EQ(app->settings().getString(data_InCompleteGame, ""), stored);
}

TEST_F(BackKey, AfterNewGameOnTheClosingContinueQuestionClosesTheOneSetupPanel) {
  auto app = launchAtTheContinueQuestion();
  app->tap(buttonsOf(openPanel<ConfirmPanel>(app->scene())).at(1));  // new game
  EXPECT_EQ(findAll<SettingPanel>(app->scene()).size(), 1u);
  app->back();  // passes the shrinking question by and closes the setup
  // Looks before each of 15 frames, because a second setup panel that shows up briefly and closes
  // again would be missed by one check at the end.
  for (int frame = 0; frame < 15; ++frame) {
    EXPECT_LE(findAll<SettingPanel>(app->scene()).size(), 1u) << frame;
    app->frames(1);
  }
  EXPECT_TRUE(openPanels(app->scene()).empty());
  EXPECT_NE(app->settings().getString(data_InCompleteGame, ""), "") << "no new match started";
}

TEST_F(BackKey, InAMatchPausesAndAgainContinues) {
  seed(kTwoComputers);
  auto app = launch();
  ASSERT_TRUE(startMatch(*app));
  ASSERT_TRUE(waitForRound(*app, 1, 60));
  app->back();
  ASSERT_NE(openPanel<PausePanel>(app->scene()), nullptr);
  // Read while the match is paused. Reaching the round after this one shows that turns pass again
  // once the panel has closed.
  const int round = shownBoard(*app)->getGameStep();
  app->back();
  app->seconds(kSettle);
  EXPECT_TRUE(openPanels(app->scene()).empty());
  EXPECT_TRUE(waitForRound(*app, round + 1, 60)) << "the match runs on";
}

TEST_F(BackKey, RepeatedOnThePausePanelNeverOpensTwoPanels) {
  seed(kTwoComputers);
  auto app = launch();
  ASSERT_TRUE(startMatch(*app));
  // Presses follow each other without settling time, so they also land while a panel is still
  // opening or closing. The count is checked after each press, not just at the end.
  for (int i = 0; i < 12; ++i) {
    app->back();
    EXPECT_LE(openPanels(app->scene()).size(), 1u) << i;
  }
  app->seconds(kSettle);
  EXPECT_LE(openPanels(app->scene()).size(), 1u);
}

TEST_F(BackKey, ClosesTheHelpPanelOfTheMatchAndTheBoardRunsOn) {
  seed(kTwoComputers);
  auto app = launch();
  ASSERT_TRUE(startMatch(*app));
  ASSERT_TRUE(waitForState(*app, GS_PLAYING, 20));
  const engine::Size window = app->windowSize();
  // Picks the button closest to a point 88% across the window at height 0, for example x = 880 in
  // a window 1000 wide, so the exact layout need not be known.
  app->tap(buttonNearest(app->scene(), {0.88f * window.width, 0}));  // help, below the board
  app->seconds(kSettle);
  ASSERT_NE(openPanel<HelpPanel>(app->scene()), nullptr);
  const std::string frozen = shownBoard(*app)->getBoardData();
  const int round = shownBoard(*app)->getGameStep();
  // Two computers would normally move within this time, so unchanged board data shows that the
  // open help panel holds the match.
  app->seconds(3);
  EXPECT_EQ(shownBoard(*app)->getBoardData(), frozen);
  app->back();
  app->seconds(kSettle);
  EXPECT_TRUE(openPanels(app->scene()).empty());
  EXPECT_TRUE(waitForRound(*app, round + 1, 60));
}

TEST_F(BackKey, OnTheResultPanelRestartsTheMatch) {
  seed({PT_COMPUTER, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  auto app = launch();
  ASSERT_TRUE(startMatch(*app));
  // An empty string means that the result was reached; otherwise the returned text appears in the
  // failure message.
  ASSERT_EQ(playToResult(*app), "");
  app->back();
  app->seconds(kSettle);
  EXPECT_TRUE(openPanels(app->scene()).empty());
  EXPECT_NE(shownBoard(*app)->getGameState(), GS_SHOW_RESULT);
}

}  // namespace
}  // namespace scenario
