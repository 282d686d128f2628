#include <gtest/gtest.h>

#include "game/rules/BoardState.h"
#include "game/rules/TurnCycle.h"
#include "game/services/ResourceNames.h"
#include "tests/match/MatchFixture.h"
#include "tests/match/MatchPositions.h"

namespace match_test {
namespace {

class BoardTurnTest : public MatchTest {
 protected:
  // Three computer seats in round 99, seat 3 walled in and on turn, the board paused.
  MatchBoard* startWalledInAtRound99();
};

// Seat 3 sits on its home corner behind two rows of other pieces: no step and no hop.
Position walledInPosition() {
  std::vector<Cell> wall = {{8, 12}, {9, 12}, {10, 12}, {11, 12}, {12, 12},
                            {7, 11}, {8, 11}, {9, 11},  {10, 11}, {11, 11}};
  std::vector<Cell> second = corner(1);
  second[0] = {12, 11};
  return landedPosition({{0, wall}, {1, second}, {3, corner(3)}});
}

// Seat 0 steps (12,12) -> (12,13) into the last hole of its target corner; seat 3 steps
// (7,4) -> (7,3) into its own last one.
Position bothOneStepFromHome() {
  std::vector<Cell> zero = corner(3);
  zero[9] = {12, 12};
  std::vector<Cell> three = corner(0);
  three[9] = {7, 4};
  return landedPosition({{0, zero}, {3, three}});
}

MatchBoard* BoardTurnTest::startWalledInAtRound99() {
  setSeats({PT_COMPUTER, PT_COMPUTER, PT_NONE, PT_COMPUTER});
  MatchBoard* board = startBoard();
  dealIn();
  board->pauseGame();
  showPosition(walledInPosition(), 2);
  board->setCounters(99, 0, 2);
  return board;
}

// A resumed match whose seat on turn had already filled its corner: the human is not asked to
// move pieces out of it again.
TEST_F(BoardTurnTest, ResumedMatchPassesAFinishedSeatOnTurn) {
  std::vector<Cell> three = corner(0);
  three[9] = {7, 4};
  const Position stored = landedPosition({{0, corner(3)}, {3, three}});
  GameData::getInstance()->setInCompleteGame(
      writeBoardState(7, 0, 0, {PT_HUMAN, 0, 0, PT_COMPUTER, 0, 0}, stored));
  MatchBoard* board = startBoard();
  ASSERT_EQ(board->getPlayerList().size(), 2u);
  EXPECT_EQ(board->getPlayerList().at(0)->getCompleteOrder(), 1);
  dealIn();
  stepUntil([board] { return board->getGameState() == GS_GAME_OVER; }, 5);
  EXPECT_EQ(board->getGameState(), GS_GAME_OVER) << describe();
  EXPECT_EQ(board->getPlayerList().at(1)->getCompleteOrder(), 2) << describe();
  EXPECT_EQ(board->getBoardPosition().pieceIndexOn(12 * 17 + 16), 0) << "seat 0 never moved";
}

// Regression: a resumed match's seat that had filled its corner was ranked but showed no mark.
TEST_F(BoardTurnTest, ResumedFinishedSeatShowsItsMarkOncePlayBegins) {
  std::vector<Cell> three = corner(0);
  three[9] = {7, 4};
  const Position stored = landedPosition({{0, corner(3)}, {3, three}});
  GameData::getInstance()->setInCompleteGame(
      writeBoardState(7, 0, 1, {PT_HUMAN, 0, 0, PT_HUMAN, 0, 0}, stored));
  MatchBoard* board = startBoard();
  dealIn();
  EXPECT_NE(board->getDoneMarks().at(0), nullptr) << describe();
  EXPECT_EQ(board->getDoneMarks().at(3), nullptr) << describe();
  EXPECT_EQ(board->getDoneMarks().size(), 1u);
}

// Regression: a computer seat without a legal move waited for ever.
TEST_F(BoardTurnTest, ComputerSeatWithoutAMovePassesItsTurn) {
  setSeats({PT_COMPUTER, PT_COMPUTER, PT_NONE, PT_COMPUTER});
  MatchBoard* board = startBoard();
  dealIn();
  board->pauseGame();
  const Position walled = walledInPosition();
  showPosition(walled, 2);
  board->resumeGame();
  ASSERT_FALSE(seatHasMove(walled.statusArray(), 3));
  stepUntil([board] { return board->getCurPlayerIndex() != 2; }, 1);
  EXPECT_EQ(board->getCurPlayerIndex(), 0) << describe();
  for (int i = 0; i < walled.pieceCount(); ++i) {
    if (walled.piece(i).seat == 3) {
      EXPECT_EQ(board->getBoardPosition().piece(i).hole, walled.piece(i).hole) << i;
    }
  }
}

// Regression: a human seat without a legal move waited for ever, with nothing to tap.
TEST_F(BoardTurnTest, HumanSeatWithoutAMovePassesWithANotice) {
  setSeats({PT_COMPUTER, PT_COMPUTER, PT_NONE, PT_HUMAN});
  MatchBoard* board = startBoard();
  std::vector<int> notices;
  board->setListener(
      {nullptr, nullptr, [&notices](int seat) { notices.push_back(seat); }, nullptr, nullptr});
  dealIn();
  board->pauseGame();
  showPosition(walledInPosition(), 2);
  board->resumeGame();
  stepUntil([board] { return board->getCurPlayerIndex() != 2; }, 1);
  EXPECT_EQ(board->getCurPlayerIndex(), 0) << describe();
  EXPECT_EQ(notices, (std::vector<int>{3}));
}

// Seat 3 has filled its target corner; seat 0 is alone in the middle of the board. A person
// there is asked once; a computer plays on as it always has.
TEST_F(BoardTurnTest, OnlyAPersonLeftAloneIsAskedAndOnlyOnce) {
  for (const int type : {PT_HUMAN, PT_COMPUTER}) {
    GameData::getInstance()->setInCompleteGame("5#0#0#0-" + std::to_string(type) +
                                               "-76-93-110-127-144-161-178-195-92-109#"
                                               "3-1-68-69-86-70-87-104-71-88-105-122#");
    MatchBoard* board = startBoard();
    int asked = 0;
    board->setListener({nullptr, nullptr, nullptr, [&asked] { ++asked; }, nullptr});
    dealIn();
    stepUntil([] { return false; }, 3);
    EXPECT_EQ(asked, type == PT_HUMAN ? 1 : 0) << type << " " << describe();
    if (type == PT_HUMAN) {
      EXPECT_TRUE(board->finishLonePerson());
      EXPECT_EQ(board->getMatch().seat(0)->completeOrder, 2);
      EXPECT_TRUE(board->getMatch().isSettled());
      EXPECT_EQ(board->getGameState(), GS_GAME_OVER);
      EXPECT_FALSE(board->finishLonePerson()) << "once";
    } else {
      EXPECT_FALSE(board->finishLonePerson()) << "no person to finish";
      EXPECT_GT(board->getGameStep(), 5) << "the computer plays on";
    }
  }
}

TEST_F(BoardTurnTest, SeatsFinishInOrderAndTheResultFollowsASecondLater) {
  setSeats({PT_HUMAN, PT_NONE, PT_NONE, PT_HUMAN});
  MatchBoard* board = startBoard();
  int results = 0;
  board->setListener({[&results] { ++results; }, nullptr, nullptr, nullptr, nullptr});
  dealIn();
  showPosition(bothOneStepFromHome());
  GameData::getInstance()->setInCompleteGame("2#0#0#stored");
  takeSounds();

  tap(12, 12);
  tap(12, 13);
  stepUntil([board] { return board->getCurPlayerIndex() == 1; }, 2);
  ASSERT_EQ(board->getCurPlayerIndex(), 1) << describe();
  EXPECT_EQ(board->getPlayerList().at(0)->getCompleteOrder(), 1);
  ASSERT_NE(board->getDoneMarks().at(0), nullptr);
  EXPECT_EQ(board->getDoneMarks().at(0)->spriteFrame(), frame("done_1.png"));
  EXPECT_EQ(board->getDoneMarks().at(0)->parent(), board->getBoardSprite());
  EXPECT_EQ(board->getDoneMarks().at(0)->position(),
            (engine::Vec2{board_test::kBoardPicture.width * 0.5f,
                          board_test::kBoardPicture.height * 0.88f}));
  const std::vector<std::string> sounds = takeSounds();
  EXPECT_EQ(sounds.back(), res::sound::kHumanPlayer);
  EXPECT_EQ(board->getGameState(), GS_PLAYING);

  tap(7, 4);
  tap(7, 3);
  stepUntil([board] { return board->getGameState() == GS_GAME_OVER; }, 2);
  ASSERT_EQ(board->getGameState(), GS_GAME_OVER) << describe();
  EXPECT_FALSE(GameData::getInstance()->isExistIncompleteGame());
  EXPECT_EQ(LevelData::getInstance()->getOrderPlayerIndex(1), 0);
  EXPECT_EQ(LevelData::getInstance()->getOrderPlayerIndex(2), 3);
  EXPECT_EQ(board->getDoneMarks().at(3)->spriteFrame(), frame("done_2.png"));

  board_test::BoardTest::step(0.9f);
  EXPECT_EQ(results, 0);
  stepUntil([board] { return board->getGameState() == GS_SHOW_RESULT; }, 0.4f);
  EXPECT_EQ(board->getGameState(), GS_SHOW_RESULT);
  EXPECT_EQ(results, 1);
  board_test::BoardTest::step(2);
  EXPECT_EQ(results, 1);
}

TEST_F(BoardTurnTest, RoundLimitSettlesAComputerMatchWithSharedPlaces) {
  MatchBoard* board = startWalledInAtRound99();
  board->resumeGame();
  stepUntil([board] { return board->getGameState() == GS_GAME_OVER; }, 2);
  ASSERT_EQ(board->getGameState(), GS_GAME_OVER) << describe();
  EXPECT_EQ(board->getGameStep(), 100);
  for (const Player* player : board->getPlayerList()) {
    EXPECT_EQ(player->getCompleteOrder(), 1);
    EXPECT_EQ(player->getCompleteStep(), 100);
    EXPECT_NE(board->getDoneMarks().at(player->getPlayerIndex()), nullptr);
  }
}

// Regression: with places shared after the round limit the result list showed one seat twice
// and seat 0 for the places that nobody holds.
TEST_F(BoardTurnTest, ResultListWithSharedPlacesShowsEachSeatOnce) {
  setSeats({PT_COMPUTER, PT_COMPUTER, PT_NONE, PT_COMPUTER, PT_NONE, PT_COMPUTER});
  MatchBoard* board = startBoard();
  dealIn();
  board->pauseGame();
  board->getPlayerList().at(3)->completeGame(1, 60);  // seat 5 finished first
  board->setFinishGameCount(1);
  board->setCounters(99, 0, 3);
  board->changeCurPlayerState(PS_MOVE_DONE);
  board->resumeGame();
  stepUntil([board] { return board->getGameState() == GS_GAME_OVER; }, 2);
  ASSERT_EQ(board->getGameState(), GS_GAME_OVER) << describe();
  using Entry = LevelData::RankEntry;
  EXPECT_EQ(LevelData::getInstance()->getRankList(),
            (std::vector<Entry>{{1, 5}, {2, 0}, {2, 1}, {2, 3}}));
}

TEST_F(BoardTurnTest, RankListPutsUnplacedSeatsLastAndLeavesEmptySeatsOut) {
  LevelData* roster = LevelData::getInstance();
  roster->resetLevelData({1, 0, 2, 1, 0, 1});
  roster->setPlayerData(3, 1, 30);
  roster->setPlayerData(5, 2, 41);
  using Entry = LevelData::RankEntry;
  EXPECT_EQ(roster->getRankList(), (std::vector<Entry>{{1, 3}, {2, 5}, {0, 0}, {0, 2}}));
}

// Regression: a pause in the second between the settling and the result panel stored the
// finished match, and the menu then offered to continue it.
TEST_F(BoardTurnTest, SettledMatchWritesNoBoardString) {
  MatchBoard* board = startWalledInAtRound99();
  EXPECT_NE(board->getBoardData(), "") << "a match in play is stored";
  board->resumeGame();
  stepUntil([board] { return board->getGameState() == GS_GAME_OVER; }, 2);
  ASSERT_EQ(board->getGameState(), GS_GAME_OVER) << describe();
  EXPECT_EQ(board->getBoardData(), "");
  stepUntil([board] { return board->getGameState() == GS_SHOW_RESULT; }, 2);
  EXPECT_EQ(board->getBoardData(), "");
}

}  // namespace
}  // namespace match_test
