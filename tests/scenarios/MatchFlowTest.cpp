// Pause, leave, continue at the next launch; a match to its result panel; background.
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/match/GameOverPanel.h"
#include "game/match/GameScene.h"
#include "game/match/PausePanel.h"
#include "game/rules/TurnPolicy.h"
#include "game/screens/ConfirmPanel.h"
#include "game/screens/MenuScene.h"
#include "game/screens/SettingPanel.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/BoardInvariants.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace scenario {
namespace {

// Plays whole matches through the real app and checks what reaches the settings file and what
// comes back from it. A test seeds the file, launches the app on it and drives it with taps, the
// back key and stepped time. Destroying that app and calling relaunch() on the same file stands
// for the next start of the game. What a test expects afterwards is therefore copied out of the
// first app before its block ends. The string under data_InCompleteGame links the two runs:
// non-empty offers to continue, empty leads to the setup panel.
class MatchFlow : public ::testing::Test {
 protected:
  LaunchOptions options() const { return LaunchOptions(dir.file("settings.xml")); }
  std::unique_ptr<AppDriver> launch(const std::array<int, 6>& seats) {
    {
      // The store lives in its own block so that it is gone before the app opens the same file.
      engine::SettingsStore store(dir.file("settings.xml"));
      seedSeats(store, seats);
    }
    return relaunch();
  }
  // Uses whatever the settings file holds now, so the previous app must be destroyed first. The
  // launch is checked with EXPECT because gtest's ASSERT macros cannot be used in a function that
  // returns a value.
  std::unique_ptr<AppDriver> relaunch() {
    auto app = std::make_unique<AppDriver>(options(), makeGame);
    EXPECT_TRUE(app->launch());
    app->frames(1);
    return app;
  }
  // The audio id the menu's music was started with.
  static engine::AudioId musicId(AppDriver& app) {
    // Takes the first matching play call, so the recorded calls must not have been cleared since
    // the launch.
    for (const engine::RecordingAudioEngine::Call& call : app.audio().calls())
      if (call.action == "play" && call.file == "sounds/bgm.mp3")
        return call.id;
    return engine::AudioEngine::kInvalidId;
  }
  // A missing key and an empty string both read as "", which the tests take as no stored match.
  static std::string stored(AppDriver& app) {
    return app.settings().getString(data_InCompleteGame, "");
  }

  // As a fixture member it outlives the apps local to a test body, so a second launch finds the
  // first one's file.
  engine::test::TempDir dir;
};

// The index is the seat: 0 and 3 play. With no person among them the match moves on by itself
// while time is stepped.
constexpr std::array<int, 6> kTwoComputers = {PT_COMPUTER, PT_NONE, PT_NONE,
                                              PT_COMPUTER, PT_NONE, PT_NONE};

TEST_F(MatchFlow, PauseThenHomeThenContinueAtTheNextLaunchOnTheSameBoardAndSeat) {
  std::string boardData;
  int seatOnTurn = -1;
  int round = 0;
  {
    auto app = launch(kTwoComputers);
    ASSERT_TRUE(startMatch(*app));
    ASSERT_TRUE(waitForRound(*app, 3, 120));
    // Pause between moves, when the board's string is the whole story.
    ASSERT_TRUE(app->stepUntil(
        [&] { return shownBoard(*app)->getPlayerList().at(0)->getPlayerState() == PS_WAIT_MOVE; },
        10));
    app->back();
    ASSERT_NE(openPanel<PausePanel>(app->scene()), nullptr);
    const GameBoard* board = shownBoard(*app);
    boardData = board->getBoardData();
    seatOnTurn = board->getCurPlayerIndex();
    round = board->getGameStep();
    EXPECT_FALSE(boardData.empty());
    // Pausing alone has stored the match, before home is tapped.
    EXPECT_EQ(stored(*app), boardData);
    // A second of stepped time would let a running computer seat move, so an unchanged string
    // shows that the pause holds.
    app->seconds(1);
    EXPECT_EQ(shownBoard(*app)->getBoardData(), boardData) << "the board is frozen";
    app->tap(buttonsOf(openPanel<PausePanel>(app->scene())).at(2));  // home
    app->frames(1);
    ASSERT_NE(dynamic_cast<MenuScene*>(app->scene()), nullptr);
    EXPECT_EQ(stored(*app), boardData);
  }
  // The first app and its board are gone here; only the file and the three copied values remain.
  auto app = relaunch();
  app->tap(playButtonPoint(*app));
  app->seconds(kSettle);
  ConfirmPanel* question = openPanel<ConfirmPanel>(app->scene());
  ASSERT_NE(question, nullptr);
  app->tap(buttonsOf(question).at(0));  // continue
  app->frames(1);
  ASSERT_NE(dynamic_cast<GameScene*>(app->scene()), nullptr);
  ASSERT_TRUE(waitForState(*app, GS_PLAYING, 20));
  const GameBoard* board = shownBoard(*app);
  // Compared as soon as play begins, since further frames would let a computer seat move and
  // change the string.
  EXPECT_EQ(board->getBoardData(), boardData);
  EXPECT_EQ(board->getCurPlayerIndex(), seatOnTurn);
  EXPECT_EQ(board->getGameStep(), round);
  EXPECT_EQ(boardFaults(*board), "");
}

TEST_F(MatchFlow, NewMatchOverTheStoredOneOpensTheSetupAndClearsItWhenTheMatchStarts) {
  {
    auto app = launch(kTwoComputers);
    ASSERT_TRUE(startMatch(*app));
    ASSERT_TRUE(waitForRound(*app, 2, 120));
    app->back();
    app->tap(buttonsOf(openPanel<PausePanel>(app->scene())).at(2));  // home
    app->frames(1);
  }
  auto app = relaunch();
  ASSERT_FALSE(stored(*app).empty());
  app->tap(playButtonPoint(*app));
  app->seconds(kSettle);
  app->tap(buttonsOf(openPanel<ConfirmPanel>(app->scene())).at(1));  // new match
  app->seconds(kSettle);
  // Choosing a new match has only opened the setup so far, so closing the app now would still
  // leave the old match to continue.
  EXPECT_NE(stored(*app), "") << "only a match that starts replaces it";
  auto* setup = openPanel<SettingPanel>(app->scene());
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(openPanel<ConfirmPanel>(app->scene()), nullptr);
  engine::MenuButton* ok = nullptr;
  // Searched by name, not by position; ok stays null if no button has it.
  for (engine::MenuButton* button : buttonsOf(setup))
    ok = button->name() == "ok" ? button : ok;
  ASSERT_NE(ok, nullptr);
  app->tap(ok);
  app->frames(2);
  EXPECT_EQ(stored(*app), "");
  EXPECT_NE(dynamic_cast<GameScene*>(app->scene()), nullptr);
}

TEST_F(MatchFlow, AStoredMatchThatCannotBeReadIsDroppedAndPlayOpensTheSetup) {
  // Each text fails in its own way: no structure at all; a single seat with three holes (1, 2, 3)
  // instead of ten; a 9 in the third field where the last text has 0; and hole 165 listed twice
  // for seat 0, which would put two pieces in one hole.
  for (const char* text : {"garbage", "2#0#0#0-1-1-2-3#",
                           "2#0#9#0-1-165-202-219-184-201-218-220-183-200-217#"
                           "3-1-123-69-86-70-87-104-71-88-105-68#",
                           "2#0#0#0-1-165-165-219-184-201-218-220-183-200-217#"
                           "3-1-123-69-86-70-87-104-71-88-105-68#"}) {
    {
      engine::SettingsStore store(dir.file("settings.xml"));
      seedSeats(store, kTwoComputers);
      store.setString(data_InCompleteGame, text);
      // Written out here because the app launched next reads the file, not this store.
      store.flush();
    }
    auto app = relaunch();
    app->tap(playButtonPoint(*app));
    app->seconds(kSettle);
    EXPECT_EQ(openPanel<ConfirmPanel>(app->scene()), nullptr) << text;
    EXPECT_NE(openPanel<SettingPanel>(app->scene()), nullptr) << text;
    // The unreadable text is also removed from the settings, so it cannot come up again at a later
    // start.
    EXPECT_EQ(stored(*app), "") << text;
  }
}

TEST_F(MatchFlow, AllComputerMatchEndsOnTheResultPanelWithTheRanking) {
  auto app = launch({PT_COMPUTER, PT_NONE, PT_COMPUTER, PT_NONE, PT_COMPUTER, PT_NONE});
  ASSERT_TRUE(startMatch(*app));
  // Drops the sounds made so far, so the ranking effect looked for below must come from the play
  // up to the result.
  app->clearSounds();
  // An empty string means the result was reached; otherwise the text says what went wrong.
  ASSERT_EQ(playToResult(*app), "");
  const GameBoard* board = shownBoard(*app);
  EXPECT_EQ(board->getGameState(), GS_SHOW_RESULT);
  EXPECT_EQ(boardFaults(*board), "");
  EXPECT_EQ(stored(*app), "");
  const std::vector<std::string> sounds = app->sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sounds/effect_rank.mp3"), sounds.end());
  EXPECT_EQ(app->hostCallCount("showInterstitialAd"), 1);
  // The last seat needs a place too, so no seat may be left with an order below 1.
  for (const Player* seat : board->getPlayerList())
    EXPECT_GE(seat->getCompleteOrder(), 1) << "seat " << seat->getPlayerIndex();
  // Back restarts the match: the panel goes and a new deal begins.
  app->back();
  app->seconds(kSettle);
  EXPECT_EQ(openPanel<GameOverPanel>(app->scene()), nullptr);
  EXPECT_EQ(shownBoard(*app)->getGameStep(), 0);
  ASSERT_TRUE(waitForState(*app, GS_PLAYING, 20));
  EXPECT_EQ(boardFaults(*shownBoard(*app)), "");
}

// Together with the next test this fixes the threshold: from round 2 leaving the app stores the
// match, in the first round it does not.
TEST_F(MatchFlow, GoingToTheBackgroundFromRoundTwoStoresTheMatchWithoutAPanel) {
  auto app = launch(kTwoComputers);
  ASSERT_TRUE(startMatch(*app));
  ASSERT_TRUE(waitForRound(*app, 2, 120));
  app->background();
  EXPECT_EQ(stored(*app), shownBoard(*app)->getBoardData());
  EXPECT_TRUE(openPanels(app->scene()).empty());
  EXPECT_EQ(app->audio().state(musicId(*app)), engine::AudioEngine::State::Paused);
  // Two seconds are stepped while the app is in the background; the same string afterwards shows
  // that no seat moved.
  const std::string frozen = shownBoard(*app)->getBoardData();
  app->seconds(2);
  EXPECT_EQ(shownBoard(*app)->getBoardData(), frozen);
  app->foreground();
  EXPECT_EQ(app->audio().state(musicId(*app)), engine::AudioEngine::State::Playing);
  // Gives the match time after the return, then checks that the interruption left the board
  // consistent.
  app->seconds(5);
  EXPECT_EQ(boardFaults(*shownBoard(*app)), "");
}

TEST_F(MatchFlow, GoingToTheBackgroundInTheFirstRoundStoresNothing) {
  auto app = launch(kTwoComputers);
  ASSERT_TRUE(startMatch(*app));
  // One second keeps the match in its first round, where there is nothing worth storing yet.
  app->seconds(1);
  app->background();
  EXPECT_EQ(stored(*app), "");
  app->foreground();
}

// The level is a setting, not part of the stored match: a continued match plays at the level
// stored when it is continued, each move the one that level's turn step gives.
TEST_F(MatchFlow, AContinuedMatchPlaysAtTheStoredLevel) {
  for (const ComputerLevel level : {CL_EASY, CL_HARD, CL_EXPERT}) {
    {
      engine::SettingsStore store(dir.file("settings.xml"));
      // Written before launch(), which adds the seats to the same file, so the first app already
      // starts at this level.
      store.setInt(data_IsComputerLevel, level);
      // Each level starts a new match.
      store.setString(data_InCompleteGame, "");
      store.flush();
    }
    std::string boardData;
    {
      auto app = launch(kTwoComputers);
      ASSERT_TRUE(startMatch(*app));
      ASSERT_TRUE(waitForRound(*app, 3, 120));
      app->back();
      // Read after the pause, which stores the match. The app is then dropped without going home,
      // so the pause alone must be enough to continue.
      boardData = stored(*app);
      ASSERT_FALSE(boardData.empty());
    }
    auto app = relaunch();
    app->tap(playButtonPoint(*app));
    app->seconds(kSettle);
    ConfirmPanel* question = openPanel<ConfirmPanel>(app->scene());
    ASSERT_NE(question, nullptr);
    app->tap(buttonsOf(question).at(0));  // continue
    app->frames(1);
    ASSERT_TRUE(waitForState(*app, GS_PLAYING, 20));
    const GameBoard* board = shownBoard(*app);
    // Counts on the continued match starting with an empty history: move 0 waits for one entry,
    // move 1 for two.
    for (std::size_t move = 0; move < 2; ++move) {
      // Stops while the computer is still choosing, so the expected step is worked out from the
      // same position the game decides on. Asking after the move would give the next seat's
      // choice.
      ASSERT_TRUE(app->stepUntil([&] { return isComputerChoosing(board->getMatch()); }, 10));
      const TurnStep expected = nextTurnStep(board->getMatch(), level);
      ASSERT_EQ(expected.kind, TurnStep::Move);
      ASSERT_TRUE(app->stepUntil([&] { return board->getMatch().history().size() > move; }, 10));
      // Piece and final hole are compared, not the holes passed on the way.
      EXPECT_EQ(board->getMatch().history().back().piece, expected.move.piece)
          << computerLevelName(level) << " from " << boardData;
      EXPECT_EQ(board->getMatch().history().back().to, expected.move.path.back())
          << computerLevelName(level) << " from " << boardData;
    }
  }
}

}  // namespace
}  // namespace scenario
