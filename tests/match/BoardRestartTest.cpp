#include <gtest/gtest.h>

#include "game/rules/BoardState.h"
#include "game/services/ResourceNames.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

class BoardRestartTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    setSeats({PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER});
  }

  // Every piece back on its home hole, not raised, not swollen, and play going on.
  void expectFreshDeal(const MatchBoard* board) {
    EXPECT_EQ(board->getGameState(), GS_PLAYING) << describe();
    EXPECT_EQ(board->getGameStep(), 0);
    EXPECT_EQ(board->getCurPlayerIndex(), 0);
    EXPECT_EQ(board->getBoardPosition().consistencyFault(), "");
    int k[6] = {};
    for (const Chess* chess : board->getChessList()) {
      const int seat = chess->getPlayerIndex();
      const auto& hole = GameBoard::area_grids[seat][k[seat]++];
      EXPECT_TRUE(chess->getIsOnBoard());
      EXPECT_EQ(chess->getGridX(), hole[0]);
      EXPECT_EQ(chess->getGridY(), hole[1]);
      EXPECT_EQ(chess->position(), board->getGridPosition(hole[0], hole[1]));
      EXPECT_EQ(chess->scale(), 1.0f);
      EXPECT_EQ(chess->localZOrder(), 0);
      EXPECT_FALSE(chess->getSelectMark()->isVisible());
    }
  }
};

// Regression: the pieces' actions paused by the pause panel stayed paused after a restart,
// so the new deal froze.
TEST_F(BoardRestartTest, RestartFromAPauseInTheDealDealsAgain) {
  MatchBoard* board = startBoard();
  stepUntil([board] { return board->getGameState() == GS_DEALING; }, 1);
  board_test::BoardTest::step(0.5f);
  board->pauseGame();
  board->restartGame();
  EXPECT_FALSE(board->getIsPaused());
  EXPECT_EQ(board->getGameState(), GS_DEALING);
  for (const Chess* chess : board->getChessList()) {
    EXPECT_FALSE(chess->getIsOnBoard());
    EXPECT_FALSE(chess->areActionsPaused());
  }
  dealIn();
  expectFreshDeal(board);
}

// Regression: the old selection and its highlighted holes survived a restart, and a tap on
// one of them played a path computed on the old board.
TEST_F(BoardRestartTest, RestartClearsTheSelectionAndItsHints) {
  MatchBoard* board = startBoard();
  dealIn();
  tap(4, 3);
  ASSERT_NE(board->getSelectedChess(), nullptr);
  board->pauseGame();
  board->restartGame();
  EXPECT_EQ(board->getSelectedChess(), nullptr);
  EXPECT_TRUE(board->getReachablePaths().empty());
  for (const auto& [hole, grid] : board->getGridNodes())
    EXPECT_FALSE(grid->getPosHint()->isVisible());
  dealIn();
  takeSounds();
  tap(4, 4);
  EXPECT_EQ(board->getPlayerList().at(0)->getPlayerState(), PS_WAIT_MOVE);
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{res::sound::kButton}));
  expectFreshDeal(board);
}

// Regression: a piece caught in the middle of a hop stayed enlarged and drawn above the others.
TEST_F(BoardRestartTest, RestartInTheMiddleOfAHopPutsThePieceBack) {
  MatchBoard* board = startBoard();
  dealIn();
  Chess* piece = board->getChessByGridXY(4, 3);
  tap(4, 3);
  tap(4, 4);
  board_test::BoardTest::step(0.24f);
  ASSERT_GT(piece->scale(), 1.1f);
  ASSERT_EQ(piece->localZOrder(), 10);
  board->restartGame();
  EXPECT_EQ(piece->scale(), 1.0f);
  EXPECT_EQ(piece->localZOrder(), 0);
  EXPECT_FALSE(board->getGridNodes().at(4 * 17 + 4)->getTrackMark()->isVisible());
  dealIn();
  expectFreshDeal(board);
}

TEST_F(BoardRestartTest, RestartStartsTheRoundCountAndTheResultsAgain) {
  MatchBoard* board = startBoard();
  std::vector<int> steps;
  board->setListener(
      {nullptr, [&steps](int step) { steps.push_back(step); }, nullptr, nullptr, nullptr});
  dealIn();
  board->setCounters(12, 0, 0);
  board->setFinishGameCount(1);
  board->setPlayerDone(3, 9, 1);
  board->getPlayerList().at(1)->completeGame(1, 9);
  board->pauseGame();
  board->boardLoop(0.1f);  // a paused board reports nothing
  board->resumeGame();
  board->boardLoop(0.1f);
  board->restartGame();
  EXPECT_EQ(board->getGameStep(), 0);
  EXPECT_EQ(board->getFinishGameCount(), 0);
  EXPECT_TRUE(board->getDoneMarks().empty());
  EXPECT_EQ(board->getPlayerList().at(1)->getCompleteOrder(), 0);
  EXPECT_EQ(LevelData::getInstance()->getPlayerStep(3), 0);
  EXPECT_EQ(steps, (std::vector<int>{12, 0}));
  dealIn();
  expectFreshDeal(board);
}

// Regression: restarting a resumed match took the roster from the seats of the next new match,
// so the result list and the stored string named seats that were not playing.
TEST_F(BoardRestartTest, RestartOfAResumedMatchKeepsItsSeats) {
  Position stored;
  for (const int seat : {1, 4}) {
    for (const auto& hole : GameBoard::area_grids[seat])
      stored.land(stored.addPiece(seat, hole[0] * 17 + hole[1]));
  }
  GameData::getInstance()->setInCompleteGame(
      writeBoardState(5, 0, 1, {0, PT_COMPUTER, 0, 0, PT_HUMAN, 0}, stored));
  MatchBoard* board = startBoard();
  ASSERT_EQ(board->getPlayerList().size(), 2u) << describe();
  board->restartGame();
  LevelData* roster = LevelData::getInstance();
  for (int seat = 0; seat < 6; ++seat) {
    EXPECT_EQ(roster->getPlayerType(seat), seat == 1   ? PT_COMPUTER
                                           : seat == 4 ? PT_HUMAN
                                                       : 0)
        << seat;
  }
  dealIn();
  board->setCounters(2, 0, 1);
  const std::string written = board->getBoardData();
  EXPECT_EQ(written.find("#0-"), std::string::npos) << written;
  EXPECT_NE(written.find("#1-1-"), std::string::npos) << written;
  EXPECT_NE(written.find("#4-2-"), std::string::npos) << written;
}

}  // namespace
}  // namespace match_test
