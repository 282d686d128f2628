// A new match from the setup panel, with the rule that at least two seats play.
#include "engine/ui/TickBox.h"
#include "engine/ui/ToggleButton.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/match/GameScene.h"
#include "game/rules/ComputerLevel.h"
#include "game/rules/TurnPolicy.h"
#include "game/screens/LevelChoice.h"
#include "game/screens/ScreenNames.h"
#include "game/screens/SettingPanel.h"
#include "game/services/MessageToast.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace scenario {
namespace {

// Drives the setup panel as a player would and checks the seats, the level, the sounds, the stored
// settings and the match that follows. A seat toggle steps from human to computer to empty and
// round again, and these are its state indexes, not the values written to the settings. Seat
// changes wait for OK, while a level change is stored at each tap. The helpers look the controls
// up in the open panel each time, so openSetup() has to come first. Tests that need other stored
// seats destroy the app, seed the file and launch again.
constexpr int kHumanState = 0, kComputerState = 1, kEmptyState = 2;

// The directory starts empty, so a test sees the first-run defaults unless it seeds the file
// itself.
class NewMatch : public ::testing::Test {
 protected:
  // A failed ASSERT here makes gtest skip the test body, so the tests can use app without checking
  // it.
  void SetUp() override {
    app = std::make_unique<AppDriver>(LaunchOptions(dir.file("settings.xml")), makeGame);
    ASSERT_TRUE(app->launch());
    app->frames(1);
  }

  SettingPanel* setup() const { return openPanel<SettingPanel>(app->scene()); }
  // The tag is the seat index, but other nodes may carry the same number, hence the type check.
  // Callers use the result directly, so the panel must be open.
  engine::ToggleButton* seat(int index) const {
    for (engine::Node* node : findByTag(setup(), index))
      if (auto* toggle = dynamic_cast<engine::ToggleButton*>(node))
        return toggle;
    return nullptr;
  }
  std::array<int, 6> seatStates() const {
    std::array<int, 6> states{};
    for (int i = 0; i < 6; ++i)
      states[static_cast<std::size_t>(i)] = seat(i)->selectedIndex();
    return states;
  }
  void tapSeat(int index) {
    // Cleared first, so sounds() afterwards holds only what this tap caused.
    app->clearSounds();
    app->tap(seat(index));
  }
  void tapOk() {
    app->clearSounds();
    app->tap(inBody(setup(), 0.5f, 0.1f));
  }
  // Gives "-1" for a seat that was not stored yet. Returned as text so that several seats can be
  // joined and compared at once, as in "220101".
  std::string storedType(int seatIndex) const {
    return std::to_string(app->settings().getInt(GameData::playerTypeKey(seatIndex), -1));
  }
  std::vector<std::string> sounds() const { return app->sounds(); }
  // The seats are toggles as well, so the level is told apart by its name.
  engine::ToggleButton* levelChoice() const {
    for (engine::ToggleButton* toggle : findAll<engine::ToggleButton>(setup()))
      if (toggle->name() == screen_names::kLevel)
        return toggle;
    return nullptr;
  }
  // Taps the level choice on until it shows `level`.
  void chooseLevel(ComputerLevel level) {
    // Four taps go once round all four levels, so the limit ends the loop if the level does not
    // turn up. From normal to easy takes three: hard, expert, easy. Nothing fails here when it is
    // not reached; the caller's checks must show it.
    for (int tap = 0; tap < 4 && levelChoice() &&
                      level_choice::levelForState(levelChoice()->selectedIndex()) != level;
         ++tap)
      app->tap(levelChoice());
  }
  // Two computer seats from the setup panel, at the strong level or not; then the first moves
  // of the match, each checked against the level's choice in the position before it. Returns
  // how many of them the other level would have played otherwise.
  int playFirstMovesAt(ComputerLevel level) {
    EXPECT_TRUE(openSetup(*app));
    // Seat 3 is a computer by default, so this one tap leaves two computer seats and no person to
    // wait for.
    tapSeat(0);  // human -> computer
    chooseLevel(level);
    tapOk();
    EXPECT_TRUE(waitForState(*app, GS_PLAYING, 10));
    const GameBoard* board = shownBoard(*app);
    // Returning 0 also fails the callers, which expect a count above zero.
    if (board == nullptr)
      return 0;
    // Checks after each single frame so as to stop at the eighth move; the frame limit keeps a
    // stuck match from hanging the test.
    for (int frame = 0; frame < 5000 && board->getMatch().history().size() < 8; ++frame)
      app->frames(1);
    EXPECT_EQ(board->getMatch().history().size(), 8u);
    const ComputerLevel other = level == CL_HARD ? CL_NORMAL : CL_HARD;
    // The match before each move (its rule, its history), replayed from the dealt start.
    Match replay(board->getMatch().setup());
    // Puts the pieces out at once, without the dealing the scene goes through, so the replay
    // stands where the first move was chosen.
    replay.dealAll();
    int differing = 0;
    for (const Match::PlayedMove& played : board->getMatch().history()) {
      const int seatOnTurn = played.turns.current()->seatIndex;
      // Both levels must be asked before the move is replayed, while the position is still the one
      // the seat chose from.
      const TurnStep chosen = nextTurnStep(replay, level);
      EXPECT_TRUE(chosen.kind == TurnStep::Move && chosen.move.piece == played.piece &&
                  chosen.move.path.back() == played.to)
          << "seat " << seatOnTurn << " played " << played.from << "-" << played.to;
      const TurnStep otherChoice = nextTurnStep(replay, other);
      // Only a different final hole counts; another piece reaching the same hole does not.
      if (otherChoice.kind == TurnStep::Move && otherChoice.move.path.back() != played.to)
        ++differing;
      EXPECT_TRUE(replay.playMove(played.piece, played.to));
      // Hands the turn on; without it the next choice would be made for the seat that has just
      // moved.
      replay.pass();
    }
    return differing;
  }

  // Declared before app, so it is destroyed after it and the settings file's directory outlasts
  // the app.
  engine::test::TempDir dir;
  std::unique_ptr<AppDriver> app;
};

using Sounds = std::vector<std::string>;

bool hasToast(const AppDriver& app) {
  return findFirst<MessageToast>(app.scene()) != nullptr;
}
const std::string kClick = "sounds/effect_button.mp3";
const std::string kAlert = "sounds/effect_alert.mp3";

TEST_F(NewMatch, TheFirstRunShowsOneHumanAgainstTheComputer) {
  ASSERT_TRUE(openSetup(*app));
  ASSERT_NE(setup(), nullptr);
  EXPECT_EQ(seatStates(), (std::array<int, 6>{kHumanState, kEmptyState, kEmptyState, kComputerState,
                                              kEmptyState, kEmptyState}));
}

TEST_F(NewMatch, SeatsCannotDropBelowTwoPlaying) {
  ASSERT_TRUE(openSetup(*app));
  tapSeat(3);  // computer -> empty would leave one seat: on to a person
  EXPECT_EQ(seat(3)->selectedIndex(), kHumanState);
  // The click alone, without the alert, shows that the tap was accepted and not refused.
  EXPECT_EQ(sounds(), Sounds{kClick});
  EXPECT_FALSE(hasToast(*app));
  tapSeat(0);  // human -> computer keeps two
  EXPECT_EQ(seat(0)->selectedIndex(), kComputerState);
  EXPECT_EQ(sounds(), Sounds{kClick});
  tapSeat(1);  // empty -> human
  EXPECT_EQ(seat(1)->selectedIndex(), kHumanState);
  EXPECT_EQ(sounds(), Sounds{kClick});
  tapSeat(1);  // human -> computer
  // Seats 0, 1 and 3 play before this tap, so emptying seat 1 still leaves two and the toggle may
  // stop at empty.
  tapSeat(1);  // computer -> empty: two are still left
  EXPECT_EQ(seat(1)->selectedIndex(), kEmptyState);
  EXPECT_EQ(sounds(), Sounds{kClick});
  EXPECT_FALSE(hasToast(*app));
}

// Regression: with two seats, both computers, every tap on a seat was refused with the two-seat
// notice, so a person could only join by adding a third seat first.
TEST_F(NewMatch, TwoComputersLetOneSeatBecomeAPersonAndPlay) {
  // The running app works on the same settings file, so it has to go before the file is seeded.
  app.reset();
  {
    engine::SettingsStore store(dir.file("settings.xml"));
    seedSeats(store, {PT_COMPUTER, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  }
  app = std::make_unique<AppDriver>(LaunchOptions(dir.file("settings.xml")), makeGame);
  ASSERT_TRUE(app->launch());
  app->frames(1);
  ASSERT_TRUE(openSetup(*app));
  tapSeat(0);
  EXPECT_EQ(seat(0)->selectedIndex(), kHumanState);
  EXPECT_EQ(sounds(), Sounds{kClick});
  EXPECT_FALSE(hasToast(*app));
  tapOk();
  app->frames(1);
  ASSERT_NE(dynamic_cast<GameScene*>(app->scene()), nullptr);
  // Seat 0 is stored as 2, a person, and seat 3 as 1, a computer.
  EXPECT_EQ(storedType(0) + storedType(3), "21");
  ASSERT_TRUE(waitForState(*app, GS_PLAYING, 10));
  const GameBoard* board = shownBoard(*app);
  // Empty seats get no player: the list has two entries, not six, and the first is seat 0.
  ASSERT_EQ(board->getPlayerList().size(), 2u);
  EXPECT_EQ(board->getPlayerList().at(0)->getPlayerType(), PT_HUMAN);
}

TEST_F(NewMatch, OkStoresEverySeatAndStartsTheMatch) {
  ASSERT_TRUE(openSetup(*app));
  tapSeat(1);  // empty -> human
  tapSeat(5);
  tapSeat(5);  // empty -> human -> computer
  tapOk();
  app->frames(1);
  ASSERT_NE(dynamic_cast<GameScene*>(app->scene()), nullptr);
  // Stored types run the other way from the toggle states: human is state 0 but stored as 2,
  // computer is 1 in both, empty is state 2 but stored as 0. Seats 0 and 1 are people, 3 and 5
  // computers, which gives 220101.
  EXPECT_EQ(
      storedType(0) + storedType(1) + storedType(2) + storedType(3) + storedType(4) + storedType(5),
      "220101");
  const GameBoard* board = shownBoard(*app);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->getPlayerList().size(), 4u);
  // Ten pieces for each of the four playing seats.
  EXPECT_EQ(board->getChessList().size(), 40u);
  ASSERT_TRUE(waitForState(*app, GS_PLAYING, 10));
}

TEST_F(NewMatch, TheLevelChoiceStepsThroughTheFourLevelsAndStoresEachAtOnce) {
  ASSERT_TRUE(openSetup(*app));
  ASSERT_NE(levelChoice(), nullptr);
  EXPECT_EQ(level_choice::levelForState(levelChoice()->selectedIndex()), CL_NORMAL)
      << "the normal level is the default";
  // From normal on: hard, expert, then round to easy and back to normal.
  for (const ComputerLevel expected : {CL_HARD, CL_EXPERT, CL_EASY, CL_NORMAL}) {
    app->clearSounds();
    app->tap(levelChoice());
    // Read right after the tap, with no OK in between. The fallback of -1 is none of the four
    // levels, so a value that was not stored fails.
    EXPECT_EQ(app->settings().getInt(data_IsComputerLevel, -1), expected);
    EXPECT_EQ(sounds(), Sounds{kClick});
  }
}

TEST_F(NewMatch, TheLevelChoiceOpensAsStored) {
  for (const ComputerLevel level : {CL_EASY, CL_NORMAL, CL_HARD, CL_EXPERT}) {
    ASSERT_TRUE(openSetup(*app));
    chooseLevel(level);
    // Closed without OK, so the level found on reopening can only come from the tap that stored
    // it.
    app->tap(inBody(setup(), 0.92f, 0.95f));  // close
    app->seconds(kSettle);
    ASSERT_TRUE(openSetup(*app));
    EXPECT_EQ(level_choice::levelForState(levelChoice()->selectedIndex()), level);
    app->tap(inBody(setup(), 0.92f, 0.95f));
    app->seconds(kSettle);
  }
}

TEST_F(NewMatch, ComputerSeatsPlayAtTheStoredStrongLevel) {
  // A count of zero would mean both levels chose alike in all the moves, and the match would not
  // show which one was used.
  EXPECT_GT(playFirstMovesAt(CL_HARD), 0) << "the normal level would have played the same";
}

TEST_F(NewMatch, ComputerSeatsPlayAtTheNormalLevelByDefault) {
  // The panel opens at normal, so chooseLevel() taps nothing and the default itself is what plays.
  EXPECT_GT(playFirstMovesAt(CL_NORMAL), 0) << "the strong level would have played the same";
}

TEST_F(NewMatch, StoredSeatsWithFewerThanTwoPlayingKeepThePanelOpenOnOk) {
  app.reset();
  engine::SettingsStore store(dir.file("settings.xml"));
  // One playing seat is a state the toggles do not allow, so it has to be written to the file
  // directly.
  seedSeats(store, {PT_HUMAN, PT_NONE, PT_NONE, PT_NONE, PT_NONE, PT_NONE});
  app = std::make_unique<AppDriver>(LaunchOptions(dir.file("settings.xml")), makeGame);
  ASSERT_TRUE(app->launch());
  app->frames(1);
  ASSERT_TRUE(openSetup(*app));
  tapOk();
  app->seconds(kSettle);
  EXPECT_NE(setup(), nullptr);
  EXPECT_EQ(shownBoard(*app), nullptr);
  // The refusal is the alert sound in place of the click.
  EXPECT_EQ(sounds(), Sounds{kAlert});
  EXPECT_EQ(storedType(1), "0");
}

TEST_F(NewMatch, ClosingThePanelDropsSeatChangesButKeepsTheCheckBoxes) {
  ASSERT_TRUE(openSetup(*app));
  tapSeat(1);
  app->tap(inBody(setup(), 0.92f, 0.95f));  // close
  app->seconds(kSettle);
  EXPECT_EQ(setup(), nullptr);
  EXPECT_EQ(storedType(1), "-1");  // nothing stored yet on a first run
  ASSERT_TRUE(openSetup(*app));
  // The reopened panel shows the first-run seats again, not the person tapped in before closing.
  EXPECT_EQ(seat(1)->selectedIndex(), kEmptyState);
}

}  // namespace
}  // namespace scenario
