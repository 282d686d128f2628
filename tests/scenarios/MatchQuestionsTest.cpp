// The match's questions: restarting from the pause panel asks first, and a person left alone
// once every rival has finished is asked once whether to finish now or to play on.
#include "engine/ui/MenuButton.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/match/GameOverPanel.h"
#include "game/match/PausePanel.h"
#include "game/screens/ConfirmPanel.h"
#include "game/screens/ScreenNames.h"
#include "game/services/QXTextManager.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace scenario {
namespace {

// Round 5, the person (seat 0) on turn in the middle of the board; the computer (seat 3) has
// filled its target corner.
constexpr const char* kComputerFinished =
    "5#0#0#0-2-76-93-110-127-144-161-178-195-92-109#3-1-68-69-86-70-87-104-71-88-105-122#";

class MatchQuestions : public ::testing::Test {
 protected:
  void launch(const char* stored = nullptr) {
    app = launchIntoMatch(dir.file("settings.xml"),
                          {PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE},
                          stored ? stored : "");
    ASSERT_NE(app, nullptr);
    board = shownBoard(*app);
    ASSERT_NE(board, nullptr);
  }
  static engine::MenuButton* button(engine::Node* panel, const char* name) {
    if (panel == nullptr)
      return nullptr;
    for (engine::MenuButton* each : buttonsOf(panel))
      if (each->name() == name)
        return each;
    return nullptr;
  }
  // The open question whose message is the text of `key`, or null.
  ConfirmPanel* question(const char* key) const {
    auto* panel = openPanel<ConfirmPanel>(app->scene());
    const std::string text = QXTextManager::getInstance()->getStringByName(key);
    return panel != nullptr && panel->getMessageLabel()->string() == text ? panel : nullptr;
  }
  bool personWaits() const {
    return board->getGameState() == GS_PLAYING && board->isCanTouchBoard() &&
           openPanels(app->scene()).empty();
  }

  engine::test::TempDir dir;
  std::unique_ptr<AppDriver> app;
  GameBoard* board = nullptr;
};

TEST_F(MatchQuestions, RestartOnThePausePanelAsksFirst) {
  launch();
  ASSERT_TRUE(app->stepUntil([this] { return personWaits(); }, 30));
  ASSERT_TRUE(tapFirstMove(*app));
  ASSERT_TRUE(waitForRound(*app, 2, 30));
  const int round = board->getGameStep();
  app->back();
  app->tap(buttonsOf(openPanel<PausePanel>(app->scene())).at(1));  // restart
  app->seconds(kSettle);
  ASSERT_NE(question("restart_question"), nullptr) << "the match is not thrown away at once";
  EXPECT_EQ(openPanel<PausePanel>(app->scene()), nullptr);
  EXPECT_EQ(board->getGameStep(), round);
  EXPECT_TRUE(board->getIsPaused());

  // No: back to the pause panel, the match as it was.
  app->tap(button(question("restart_question"), screen_names::kCancel));
  app->seconds(kSettle);
  ASSERT_NE(openPanel<PausePanel>(app->scene()), nullptr);
  EXPECT_EQ(question("restart_question"), nullptr);
  EXPECT_EQ(board->getGameStep(), round);
  EXPECT_TRUE(board->getIsPaused());

  // The back key answers no as well; yes restarts.
  app->tap(buttonsOf(openPanel<PausePanel>(app->scene())).at(1));
  app->seconds(kSettle);
  app->back();
  app->seconds(kSettle);
  ASSERT_NE(openPanel<PausePanel>(app->scene()), nullptr);
  app->tap(buttonsOf(openPanel<PausePanel>(app->scene())).at(1));
  app->seconds(kSettle);
  app->tap(button(question("restart_question"), screen_names::kConfirm));
  app->seconds(kSettle);
  EXPECT_TRUE(openPanels(app->scene()).empty());
  EXPECT_EQ(board->getGameState(), GS_DEALING);
  EXPECT_EQ(board->getGameStep(), 0);
  EXPECT_FALSE(board->getIsPaused());
}

TEST_F(MatchQuestions, ALonePersonPlaysOnOrFinishesNowPlacedLast) {
  for (const bool finishNow : {false, true}) {
    launch(kComputerFinished);
    ASSERT_TRUE(app->stepUntil([this] { return question("lone_person_question") != nullptr; }, 30))
        << finishNow;
    app->seconds(kSettle);
    EXPECT_TRUE(board->getIsPaused()) << "the board waits for the answer";
    const int round = board->getGameStep();
    if (!finishNow) {
      app->tap(button(question("lone_person_question"), screen_names::kCancel));
      app->seconds(kSettle);
      // Asked once: the person plays on, turn after turn.
      for (int move = 0; move < 3; ++move) {
        ASSERT_TRUE(app->stepUntil([this] { return personWaits(); }, 10)) << move;
        ASSERT_TRUE(tapFirstMove(*app));
        app->seconds(1);
        EXPECT_EQ(question("lone_person_question"), nullptr) << move;
      }
      EXPECT_EQ(board->getGameState(), GS_PLAYING);
      EXPECT_GT(board->getGameStep(), round);
    } else {
      app->tap(button(question("lone_person_question"), screen_names::kConfirm));
      ASSERT_TRUE(app->stepUntil([this] { return openPanel<GameOverPanel>(app->scene()); }, 5));
      const SeatTurn* person = board->getMatch().seat(0);
      ASSERT_NE(person, nullptr);
      EXPECT_EQ(person->completeOrder, 2) << "placed last";
      EXPECT_EQ(person->completeStep, round);
      EXPECT_EQ(board->getMatch().seat(3)->completeOrder, 1);
      EXPECT_EQ(app->settings().getString(data_InCompleteGame, "x"), "") << "the match is over";
    }
    app.reset();
  }
}

}  // namespace
}  // namespace scenario
