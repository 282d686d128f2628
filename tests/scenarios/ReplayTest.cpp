// The result panel's replay: the finished match move by move, with previous, next and
// play/pause, touching neither the records, nor the stored match, nor the match itself.
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardPicture.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/data/MatchRecords.h"
#include "game/match/GameOverPanel.h"
#include "game/match/ReplayView.h"
#include "game/rules/ComputerPlayer.h"
#include "game/rules/Match.h"
#include "game/services/QXTextManager.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace scenario {
namespace {

// Two computer seats one step each from finishing, in round 2.
constexpr const char* kAlmostFinished =
    "2#0#0#0-1-165-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#";

// Each test starts from a result panel reached through the real program: a stored match is written
// to disk, the game is launched and continued from its start panel, and the computer seats finish
// it. The tests then drive the replay that this panel opens.
class Replay : public ::testing::Test {
 protected:
  // Declared before the app and so destroyed after it: the settings file's directory outlives the
  // program using it.
  engine::test::TempDir dir;
  std::unique_ptr<AppDriver> app;

  void SetUp() override {
    {
      // The inner scope ends the store's life, after its flush, before the app opens the same
      // file.
      engine::SettingsStore store(dir.file("settings.xml"));
      seedSeats(store, {PT_COMPUTER, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
      store.setString(data_InCompleteGame, kAlmostFinished);
      // A played count of 5 gives the two-seat record a value other than zero, so a reset would
      // show up in the comparison as well as an extra count.
      store.setInt(MatchRecords::key(formate_RecordPlayed, 2), 5);
      store.flush();
    }
    app = std::make_unique<AppDriver>(LaunchOptions(dir.file("settings.xml")), makeGame);
    ASSERT_TRUE(app->launch());
    app->frames(1);
    app->tap(playButtonPoint(*app));
    app->seconds(kSettle);
    // Exactly one panel has to be open, since the next line takes the front panel and its first
    // button.
    ASSERT_EQ(openPanels(app->scene()).size(), 1u);
    app->tap(buttonsOf(openPanels(app->scene()).front()).at(0));  // continue
    app->frames(2);
    ASSERT_TRUE(
        app->stepUntil([this] { return openPanel<GameOverPanel>(app->scene()) != nullptr; }, 60));
    app->seconds(kSettle);
  }
  // Looks the panel up afresh on each call, so a null result tells a test that it has closed.
  GameOverPanel* result() const { return openPanel<GameOverPanel>(app->scene()); }
  engine::MenuButton* button(engine::Node* root, const char* name) const {
    for (engine::MenuButton* each : buttonsOf(root))
      if (each->name() == name)
        return each;
    return nullptr;
  }
  // The sprites' holes agree with the replay's position.
  static void expectPiecesShown(const ReplayView& view) {
    const Position& position = view.replay().position();
    // Sprite i stands for piece i. The sizes must match before the loop indexes one list by the
    // other's count.
    ASSERT_EQ(static_cast<int>(view.pieces().size()), position.pieceCount());
    for (int i = 0; i < position.pieceCount(); ++i) {
      const int hole = position.piece(i).hole;
      // A hole number is row * 17 + column: 165 gives grid_positions[9][12]. The sprite is
      // expected 2 right of that point in x and 2 less in y.
      const float* at = board_tables::grid_positions[hole / kGridSize][hole % kGridSize];
      EXPECT_NEAR(view.pieces()[static_cast<std::size_t>(i)]->position().x, at[0] + 2, 0.5f) << i;
      EXPECT_NEAR(view.pieces()[static_cast<std::size_t>(i)]->position().y, at[1] - 2, 0.5f) << i;
    }
  }
};

TEST_F(Replay, StepsThroughTheMatchAndLeavesEverythingAsItWas) {
  GameOverPanel* panel = result();
  ASSERT_NE(panel, nullptr);
  const GameBoard* board = shownBoard(*app);
  // Taken once the match is over, so whatever finishing it wrote is already included and a later
  // difference comes from the replay.
  const std::string matchBefore = board->getMatch().boardState();
  const std::string storedBefore = app->settings().getString(data_InCompleteGame, "?");
  const SeatCountRecord recordBefore = MatchRecords::read(2);

  engine::MenuButton* open = button(panel, GameOverPanel::kReplayName);
  ASSERT_NE(open, nullptr);
  app->tap(open);
  app->frames(2);
  ReplayView* view = panel->getReplay();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(panel->getPanelBg()->isVisible()) << "the replay covers the result";
  // Each seat was one step from finishing when the match was continued, so one move per seat makes
  // two.
  ASSERT_EQ(view->replay().moveCount(), 2);
  EXPECT_EQ(view->replay().shownMoves(), 0);
  expectPiecesShown(*view);

  // The count runs 0, 1, 2, 2, 1, 0, 0: next at the end and previous at the start must change
  // nothing.
  struct Step {
    const char* button;
    int shownAfter;
  };
  for (const Step& step :
       {Step{ReplayView::kNextName, 1}, Step{ReplayView::kNextName, 2},
        Step{ReplayView::kNextName, 2}, Step{ReplayView::kPreviousName, 1},
        Step{ReplayView::kPreviousName, 0}, Step{ReplayView::kPreviousName, 0}}) {
    engine::MenuButton* each = button(view, step.button);
    ASSERT_NE(each, nullptr) << step.button;
    app->tap(each);
    // No further frames run after the tap, so count and sprites must agree as soon as it returns.
    EXPECT_EQ(view->replay().shownMoves(), step.shownAfter) << step.button;
    expectPiecesShown(*view);
  }

  // Play runs on by itself and stops at the end.
  app->tap(button(view, ReplayView::kPlayPauseName));
  EXPECT_TRUE(view->isPlaying());
  // One interval plus a small margin: the first move is due, the second needs another full
  // interval.
  app->seconds(ReplayView::kStepSeconds + 0.05);
  EXPECT_EQ(view->replay().shownMoves(), 1);
  app->seconds(5);
  EXPECT_EQ(view->replay().shownMoves(), 2);
  EXPECT_FALSE(view->isPlaying());
  expectPiecesShown(*view);

  // The back key closes the replay first, and the result shows again.
  app->back();
  app->frames(2);
  EXPECT_EQ(panel->getReplay(), nullptr);
  EXPECT_TRUE(panel->getPanelBg()->isVisible());
  // The same pointer shows that back closed just the replay and did not rebuild the panel.
  EXPECT_EQ(result(), panel) << "the result stays open";
  EXPECT_EQ(shownBoard(*app)->getMatch().boardState(), matchBefore);
  EXPECT_EQ(app->settings().getString(data_InCompleteGame, "?"), storedBefore);
  EXPECT_EQ(MatchRecords::read(2), recordBefore);
}

TEST_F(Replay, TheCloseButtonGoesBackToTheResult) {
  GameOverPanel* panel = result();
  ASSERT_NE(panel, nullptr);
  app->tap(button(panel, GameOverPanel::kReplayName));
  app->frames(2);
  ASSERT_NE(panel->getReplay(), nullptr);
  app->tap(button(panel->getReplay(), ReplayView::kCloseName));
  app->frames(2);
  EXPECT_EQ(panel->getReplay(), nullptr);
  EXPECT_TRUE(panel->getPanelBg()->isVisible());
  // Back now restarts, as the result panel's back key does.
  app->back();
  app->seconds(kSettle);
  // Had the replay still been taking the back key, the result panel would have stayed open.
  EXPECT_EQ(result(), nullptr);
}

// The first move of a new match is made in round 0 of the count; the replay shows it as the
// match screen did, as round 1.
TEST_F(Replay, AMatchFromItsStartShowsRoundOneAtTheFirstMove) {
  // This match is played directly on the rules, without a board; the fixture's app supplies the
  // scene and the texts.
  MatchSetup setup;
  setup.seatTypes[0] = PT_COMPUTER;
  setup.seatTypes[3] = PT_COMPUTER;
  Match match(setup);
  match.dealAll();
  while (match.history().empty()) {
    const SeatTurn* seat = match.seatOnTurn();
    ASSERT_NE(seat, nullptr);
    // Seats not waiting for a move are passed over until a computer seat has made the first one.
    if (seat->state != PS_WAIT_MOVE) {
      match.pass();
      continue;
    }
    const std::optional<ComputerMove> move = chooseComputerMove(match.position(), seat->seatIndex);
    // The path must have an entry before back() is read; its last hole is where the piece lands.
    ASSERT_TRUE(move && !move->path.empty());
    ASSERT_TRUE(match.playMove(move->piece, move->path.back()));
  }
  // Guards the premise: unless the move was recorded in round 0, the checks below would prove
  // nothing about that case.
  ASSERT_EQ(match.history().front().turns.gameStep, 0);
  ReplayView* view = ReplayView::create(match, {});
  ASSERT_NE(view, nullptr);
  app->scene()->addChild(view);
  // Compares whole label texts with the wording the text manager gives for that round, so the
  // check does not depend on the language.
  const auto roundShown = [view](int round) {
    const std::string text =
        QXTextManager::getInstance()->formatIntByName("format_player_step", round, 31);
    for (const engine::Label* label : findAll<engine::Label>(view))
      if (label->string() == text)
        return true;
    return false;
  };
  EXPECT_TRUE(roundShown(1)) << "before the first move";
  // Checked as well as round 1, because a second label could still show round 0.
  EXPECT_FALSE(roundShown(0));
  // Calls the button's handler directly, since this view was not opened from the panel.
  view->onNext(nullptr);
  ASSERT_EQ(view->replay().shownMoves(), 1);
  EXPECT_TRUE(roundShown(1)) << "after the first move";
  EXPECT_FALSE(roundShown(0));
  view->close();
}

}  // namespace
}  // namespace scenario
