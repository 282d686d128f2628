// The computer's choice is thought out a slice a frame during its pause, plays what the one-shot
// turn step would have played, and is forgotten safely when its turn goes away.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/rules/TurnPolicy.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

struct MoveSeen {
  int piece = -1;
  int to = -1;
};

class BoardThinkingTest : public MatchTest {
 protected:
  // Two computers at `level`, dealt in, the first move of the match played.
  MatchBoard* startTwoComputers(ComputerLevel level) {
    GameData::getInstance()->setComputerLevel(level);
    setSeats({PT_COMPUTER, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
    MatchBoard* board = startBoard();
    dealIn();
    waitForMoves(1);
    return board;
  }

  bool waitForMoves(std::size_t count, float seconds = 10) {
    return stepUntil([this, count] { return board()->getMatch().history().size() >= count; },
                     seconds);
  }

  // True while the seat on turn has not started its move yet.
  bool isWaiting() const {
    const SeatTurn* seat = board()->getMatch().seatOnTurn();
    return seat != nullptr && seat->state != PS_MOVING;
  }

  // Steps frames until the seat on turn starts its move; the slices and seconds it took.
  struct Thinking {
    int slices = 0;
    std::int64_t nodes = 0;
    float seconds = 0;
  };
  Thinking waitForMoveStart() {
    Thinking seen;
    for (float t = 0; t < 5 && isWaiting(); t += kFrame) {
      engine::Stage::instance().step(kFrame);
      seen.seconds += kFrame;
      const SlicedChoice& choice = board()->getComputerChoice();
      if (choice.isStarted()) {
        seen.slices = choice.slices();
        seen.nodes = choice.nodesUsed();
      }
    }
    return seen;
  }
};

class BoardThinkingLevels : public BoardThinkingTest,
                            public ::testing::WithParamInterface<ComputerLevel> {};

// After the first move: the second computer's choice, thought out across frames, is the one the
// one-shot turn step gives in the same match, and its move starts when its pause ends.
TEST_P(BoardThinkingLevels, TheSlicedChoiceIsTheOneShotChoiceAndWaitsForThePause) {
  const ComputerLevel level = GetParam();
  MatchBoard* board = startTwoComputers(level);
  ASSERT_EQ(board->getMatch().history().size(), 1u) << describe();
  // The first move is animated; its end starts the second computer's pause.
  ASSERT_TRUE(stepUntil([&] { return isComputerChoosing(board->getMatch()); }, 5)) << describe();
  const TurnStep oneShot = nextTurnStep(board->getMatch(), level);
  ASSERT_EQ(oneShot.kind, TurnStep::Move) << describe();
  const Thinking thinking = waitForMoveStart();
  EXPECT_GE(thinking.slices, 1);
  EXPECT_GE(thinking.seconds + 0.1f, GameBoard::computerMovePause - 0.1f) << "the pause is kept";
  const float limit =
      level == CL_EXPERT ? GameBoard::expertThinkingLimit : GameBoard::computerMovePause;
  EXPECT_LE(thinking.seconds, limit + 0.1f + kFrame) << "the move starts when the pause ends";
  ASSERT_TRUE(waitForMoves(2)) << describe();
  const Match::PlayedMove& played = board->getMatch().history().back();
  EXPECT_EQ(played.piece, oneShot.move.piece) << describe();
  EXPECT_EQ(played.to, oneShot.move.path.back()) << describe();
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardThinkingLevels,
                         ::testing::Values(CL_EASY, CL_NORMAL, CL_HARD, CL_EXPERT),
                         [](const ::testing::TestParamInfo<ComputerLevel>& each) {
                           return std::string(computerLevelName(each.param));
                         });

// The opening of a match of computers: every move the board plays, at the slices of its frames, is
// the move the one-shot turn step gives in the match before it; at the desktop's slices and at
// the browser's smaller ones.
class BoardSliceShareTest : public BoardThinkingTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    BoardThinkingTest::SetUp();
    SlicedChoice::setSliceShare(GetParam());
  }
  void TearDown() override {
    SlicedChoice::setSliceShare(1.0);
    BoardThinkingTest::TearDown();
  }
};

TEST_P(BoardSliceShareTest, EveryMoveOfAnExpertMatchIsTheOneShotChoice) {
  constexpr int kMoves = 6;
  MatchBoard* board = startTwoComputers(CL_EXPERT);
  int compared = 0;
  int severalSlices = 0;
  for (int move = 0; move < kMoves; ++move) {
    ASSERT_TRUE(stepUntil([&] { return isComputerChoosing(board->getMatch()); }, 5)) << describe();
    const TurnStep oneShot = nextTurnStep(board->getMatch(), CL_EXPERT);
    const std::size_t before = board->getMatch().history().size();
    const Thinking thinking = waitForMoveStart();
    // Each frame fed one slice: all but the last were used to the full.
    const std::int64_t slice = SlicedChoice::sliceNodes(CL_EXPERT);
    EXPECT_EQ(slice, std::llround(GetParam() * ComputerThinker::sliceNodes(CL_EXPERT)));
    EXPECT_GE(thinking.nodes, (thinking.slices - 1) * slice + 1) << "move " << move;
    EXPECT_LE(thinking.nodes, thinking.slices * slice) << "move " << move;
    if (thinking.slices > 1)
      ++severalSlices;
    ASSERT_TRUE(waitForMoves(before + 1)) << describe();
    const Match::PlayedMove& played = board->getMatch().history().back();
    ASSERT_EQ(oneShot.kind, TurnStep::Move);
    EXPECT_EQ(played.piece, oneShot.move.piece) << "move " << move << " " << describe();
    EXPECT_EQ(played.to, oneShot.move.path.back()) << "move " << move << " " << describe();
    ++compared;
  }
  EXPECT_EQ(compared, kMoves);
  EXPECT_GT(severalSlices, 0) << "an Expert search is spread over frames";
}

INSTANTIATE_TEST_SUITE_P(Shares, BoardSliceShareTest, ::testing::Values(1.0, 2.0 / 3.0),
                         [](const auto& each) {
                           return each.param == 1.0 ? "Desktop" : "Browser";
                         });

// What takes the turn away while the computer thinks: the choice is dropped, nothing it had is
// played later, and the match goes on with a fresh choice.
enum class Interruption { Pause, Restart, LeaveScene };

class BoardThinkingDropped : public BoardThinkingTest,
                             public ::testing::WithParamInterface<Interruption> {};

TEST_P(BoardThinkingDropped, TheChoiceUnderWayIsDroppedSafely) {
  MatchBoard* board = startTwoComputers(CL_EXPERT);
  ASSERT_TRUE(stepUntil([&] { return board->getComputerChoice().isStarted(); }, 5)) << describe();
  engine::Stage::instance().step(kFrame);
  switch (GetParam()) {
    case Interruption::Pause:
      board->pauseGame();
      EXPECT_FALSE(board->getComputerChoice().isStarted());
      for (int frame = 0; frame < 50; ++frame)
        engine::Stage::instance().step(kFrame);
      EXPECT_FALSE(board->getComputerChoice().isStarted()) << "a paused board does not think";
      board->resumeGame();
      break;
    case Interruption::Restart:
      board->restartGame();
      EXPECT_FALSE(board->getComputerChoice().isStarted());
      dealIn();
      break;
    case Interruption::LeaveScene: {
      engine::Handle<MatchBoard> kept(board);
      board->removeFromParent();
      EXPECT_FALSE(board->getComputerChoice().isStarted());
      for (int frame = 0; frame < 100; ++frame)
        engine::Stage::instance().step(kFrame);
      EXPECT_FALSE(board->getComputerChoice().isStarted())
          << "a board off the scene does not think";
      return;
    }
  }
  // The match goes on: the next move is the one-shot choice in the match as it is now.
  ASSERT_TRUE(stepUntil([&] { return isComputerChoosing(board->getMatch()); }, 5)) << describe();
  const TurnStep oneShot = nextTurnStep(board->getMatch(), CL_EXPERT);
  const std::size_t before = board->getMatch().history().size();
  ASSERT_TRUE(waitForMoves(before + 1)) << describe();
  EXPECT_EQ(board->getMatch().history().back().piece, oneShot.move.piece) << describe();
  EXPECT_EQ(board->getMatch().history().back().to, oneShot.move.path.back()) << describe();
}

INSTANTIATE_TEST_SUITE_P(Interruptions, BoardThinkingDropped,
                         ::testing::Values(Interruption::Pause, Interruption::Restart,
                                           Interruption::LeaveScene),
                         [](const ::testing::TestParamInfo<Interruption>& each) {
                           switch (each.param) {
                             case Interruption::Pause:
                               return std::string("Pause");
                             case Interruption::Restart:
                               return std::string("Restart");
                             case Interruption::LeaveScene:
                               return std::string("LeaveScene");
                           }
                           return std::string();
                         });

// A person takes their move back while the computer thinks about its reply: the reply is never
// played, and the person is on turn in the match as it was.
TEST_F(BoardThinkingTest, UndoWhileTheComputerThinksDropsItsChoice) {
  GameData::getInstance()->setComputerLevel(CL_EXPERT);
  setSeats({PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  MatchBoard* board = startBoard();
  dealIn();
  ASSERT_TRUE(board->isCanTouchBoard());
  const Position before = board->getBoardPosition();
  // The person's first possible move, by two taps.
  const engine::RefList<Chess> pieces = board->getChessByPlayerIndex(0);
  std::optional<std::pair<int, int>> from, to;
  for (const Chess* piece : pieces) {
    const engine::RefIntMap<MovePath> moves = board->getChessReachablePath(piece);
    if (moves.empty())
      continue;
    from = {piece->getGridX(), piece->getGridY()};
    const BoardPosNode* last = moves.begin()->second->getLastPosNode();
    to = {last->getGridX(), last->getGridY()};
    break;
  }
  ASSERT_TRUE(from && to);
  board->onBoardTouchHandler(from->first, from->second);
  ASSERT_TRUE(board->onBoardTouchHandler(to->first, to->second));
  ASSERT_TRUE(stepUntil([&] { return board->getComputerChoice().isStarted(); }, 5)) << describe();
  ASSERT_TRUE(board->canUndo());
  ASSERT_TRUE(board->undoMove());
  EXPECT_FALSE(board->getComputerChoice().isStarted());
  EXPECT_EQ(board->getBoardPosition(), before) << describe();
  for (int frame = 0; frame < 100; ++frame)
    engine::Stage::instance().step(kFrame);
  EXPECT_EQ(board->getBoardPosition(), before) << "the dropped reply was played: " << describe();
  EXPECT_TRUE(board->isCanTouchBoard());
  EXPECT_FALSE(board->getComputerChoice().isStarted());
}

}  // namespace
}  // namespace match_test
