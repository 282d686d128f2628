// The best-move hint on the match screen: the button beside undo asks the board what the Hard
// level would play for the person on turn, and the piece and its hole glow for a moment. It is
// faded and refuses while a computer is on turn and while a move is animated.
#include "engine/ui/SpriteButton.h"
#include "game/board/GameBoard.h"
#include "game/board/HintGlow.h"
#include "game/match/GameLayer.h"
#include "game/match/GameScene.h"
#include "game/rules/ComputerThinker.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace scenario {
namespace {

class Hint : public ::testing::Test {
 protected:
  void SetUp() override {
    app = launchIntoMatch(dir.file("settings.xml"),
                          {PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
    ASSERT_NE(app, nullptr);
    board = shownBoard(*app);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(app->stepUntil([this] { return board->isCanTouchBoard(); }, 30));
    app->frames(6);  // the screen's loop has looked at the board since
  }
  engine::SpriteButton* hintButton() const {
    auto* scene = dynamic_cast<GameScene*>(app->scene());
    return scene ? scene->getGameLayer()->getHintButton() : nullptr;
  }
  bool glows() const { return board->getHintGlow()->isShown(); }
  // Taps the hint button; true when the board thinks about a hint, or has its answer.
  bool askByTap() {
    app->tap(hintButton());
    return board->getHintChoice().isStarted() || glows();
  }
  // What the Hard level plays for the seat on turn, thought out at once.
  ComputerMove hardChoice() const {
    ComputerThinker thinker(board->getMatch(), CL_HARD);
    thinker.think(std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(thinker.isDone());
    return thinker.move().value_or(ComputerMove{});
  }
  engine::Vec2 holePoint(int hole) const { return board->getGridPosition(hole / 17, hole % 17); }
  // The button is faded and a tap on it starts nothing.
  void expectRefused(const char* when) {
    ASSERT_NE(hintButton(), nullptr);
    EXPECT_FALSE(board->canAskHint()) << when;
    EXPECT_FALSE(hintButton()->isEnabled()) << when;
    EXPECT_LT(hintButton()->opacity(), 255) << when;
    EXPECT_FALSE(askByTap()) << when;
    EXPECT_FALSE(glows()) << when;
  }

  engine::test::TempDir dir;
  std::unique_ptr<AppDriver> app;
  GameBoard* board = nullptr;
};

TEST_F(Hint, TheHintGlowsOnThePieceAndTheHoleThatTheHardLevelWouldChoose) {
  ASSERT_NE(hintButton(), nullptr);
  EXPECT_TRUE(hintButton()->isEnabled());
  const ComputerMove expected = hardChoice();
  ASSERT_GE(expected.piece, 0);
  ASSERT_TRUE(askByTap());
  ASSERT_TRUE(app->stepUntil([this] { return glows(); }, 2));
  const std::vector<engine::Sprite*>& shown = board->getHintGlow()->getGlows();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->position(), holePoint(board->getBoardPosition().piece(expected.piece).hole));
  EXPECT_EQ(shown[1]->position(), holePoint(expected.path.back()));
  EXPECT_FALSE(board->getHintChoice().isStarted()) << "the answer is in";
  // A moment, then it goes; the person still has the turn.
  app->seconds(HintGlow::kShowSeconds + 0.1);
  EXPECT_FALSE(glows());
  EXPECT_TRUE(board->isCanTouchBoard());
}

TEST_F(Hint, TheHintIsRefusedDuringAMoveAndWhileTheComputerIsOnTurn) {
  ASSERT_TRUE(tapFirstMove(*app));
  ASSERT_EQ(board->getMatch().seatOnTurn()->state, PS_MOVING);
  app->frames(6);
  expectRefused("during the person's move");
  ASSERT_TRUE(app->stepUntil([this] { return isComputerChoosing(board->getMatch()); }, 10));
  app->frames(6);
  expectRefused("while the computer thinks");
  ASSERT_TRUE(
      app->stepUntil([this] { return board->getMatch().seatOnTurn()->state == PS_MOVING; }, 10));
  app->frames(6);
  expectRefused("during the computer's move");
  ASSERT_TRUE(app->stepUntil([this] { return board->isCanTouchBoard(); }, 10));
  app->frames(6);
  EXPECT_TRUE(hintButton()->isEnabled()) << "the person is on turn again";
}

TEST_F(Hint, AMoveTakesTheGlowAway) {
  ASSERT_TRUE(askByTap());
  ASSERT_TRUE(app->stepUntil([this] { return glows(); }, 2));
  ASSERT_TRUE(tapFirstMove(*app));
  EXPECT_FALSE(glows());
}

TEST_F(Hint, APauseDropsTheHintUnderWay) {
  ASSERT_TRUE(board->askHint());
  board->pauseGame();
  EXPECT_FALSE(board->getHintChoice().isStarted());
  app->seconds(1);
  EXPECT_FALSE(glows());
  board->resumeGame();
  EXPECT_TRUE(board->canAskHint());
}

}  // namespace
}  // namespace scenario
