/*
 * Covers saving a match as text, rebuilding it from that text, and the ratings the computer player
 * takes from the board. The text is the step, start player and current player, then one block per
 * seat with its number, its type and ten hole indexes, all separated by '#' and '-'. makeBoard
 * reads the string stored in GameData: a valid one decides seats, types and holes, while a
 * rejected one is cleared and the stored seats start a new match. LevelData mirrors the seats and
 * holds the places of finished players, so the tests check it together with the board.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/rules/ComputerPlayer.h"
#include "tests/board/BoardFixture.h"
#include "tests/rules/StateStrings.h"

namespace board_test {
namespace {

using GameBoardStateTest = BoardTest;

// Seat 0, type 2 (human), then its home holes as x * 17 + y: 68 is 4 * 17 + 0, the tip (4, 0).
const std::string kSeat0Home = "0-2-68-69-86-70-87-104-71-88-105-122";
// Seat 3, type 1 (computer), starting from its tip: 220 is 12 * 17 + 16, the hole (12, 16).
const std::string kSeat3Home = "3-1-220-202-219-184-201-218-166-183-200-217";
// Step 2, start player 0, current player 1. Both players are positions in the list of seats, so 1
// means seat 3 here. The two parts must be defined above this line, because globals of one source
// file are initialised in order.
const std::string kTwoSeats = "2#0#1#" + kSeat0Home + "#" + kSeat3Home + "#";

TEST_F(GameBoardStateTest, NothingIsWrittenInTheFirstRound) {
  TestBoard* board = makeBoard();
  EXPECT_EQ(board->getBoardData(), "");
  // The counters are the step, the start player and the current player. Steps 0 and 1 give an
  // empty string, step 2 the full text.
  board->setCounters(1, 0, 1);
  EXPECT_EQ(board->getBoardData(), "");
  board->setCounters(2, 0, 1);
  EXPECT_EQ(board->getBoardData(), kTwoSeats);
}

TEST_F(GameBoardStateTest, StoredMatchIsRebuiltOffTheBoard) {
  GameData::getInstance()->setInCompleteGame(kTwoSeats);
  TestBoard* board = makeBoard();
  EXPECT_EQ(board->getGameStep(), 2);
  EXPECT_EQ(board->getStartPlayerIndex(), 0);
  EXPECT_EQ(board->getCurPlayerIndex(), 1);
  const auto& players = board->getPlayerList();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0]->getPlayerIndex(), 0);
  EXPECT_EQ(players[0]->getPlayerType(), PT_HUMAN);
  EXPECT_EQ(players[1]->getPlayerIndex(), 3);
  EXPECT_EQ(players[1]->getPlayerType(), PT_COMPUTER);
  EXPECT_EQ(players[1]->position(), (engine::Vec2{760 * 0.33f, 930 * 0.94f}));
  ASSERT_EQ(board->getChessList().size(), 20u);
  for (std::size_t i = 0; i < 20; ++i) {
    Chess* chess = board->getChessList()[i];
    const int seat = i < 10 ? 0 : 3;
    const auto& hole = GameBoard::area_grids[seat][i % 10];
    EXPECT_EQ(chess->getPlayerIndex(), seat);
    EXPECT_EQ(chess->getGridX(), hole[0]);
    EXPECT_EQ(chess->getGridY(), hole[1]);
    EXPECT_FALSE(chess->getIsOnBoard());
    EXPECT_EQ(chess->position(), board->startPoint());
  }
  // The piece belonging on (4, 0) is still at the start point, so the grid shows that hole as
  // empty.
  EXPECT_EQ(board->getBoardPosition().statusAt(4, 0), GRID_EMPTY);
  // The string stays stored until the next pause or the end of the match.
  EXPECT_EQ(GameData::getInstance()->getInCompleteGame(), kTwoSeats);
  // Saving works before the pieces have landed, so an interrupted deal does not lose their holes.
  EXPECT_EQ(board->getBoardData(), kTwoSeats);
}

TEST_F(GameBoardStateTest, ResumedMatchWritesBackItsOwnSeats) {
  // The stored seat types differ from the match's: the string decides, and the roster follows it.
  setSeats({PT_NONE, PT_COMPUTER, PT_COMPUTER, PT_NONE, PT_NONE, PT_NONE});
  const std::string text =
      "9#1#2#1-1-208-191-209-174-192-210-157-175-193-211#4-2-80-79-97-78-96-114-77-95-113-131#"
      "5-1-4-21-22-38-39-40-55-56-57-58";
  GameData::getInstance()->setInCompleteGame(text);
  TestBoard* board = makeBoard();
  EXPECT_EQ(board->getPlayerList().size(), 3u);
  // Seat 4 was stored as unused and seat 2 as a computer; the roster must show what the string
  // says instead.
  EXPECT_EQ(LevelData::getInstance()->getPlayerType(4), PT_HUMAN);
  EXPECT_EQ(LevelData::getInstance()->getPlayerType(2), PT_NONE);
  EXPECT_EQ(board->getBoardData(), text);
}

TEST_F(GameBoardStateTest, AcceptedStringClearsEarlierPlaces) {
  // The arguments are the seat, its place and its step count, standing for the results of an
  // earlier match.
  LevelData::getInstance()->setPlayerData(0, 1, 40);
  LevelData::getInstance()->setPlayerData(3, 2, 41);
  GameData::getInstance()->setInCompleteGame(kTwoSeats);
  makeBoard();
  LevelData* roster = LevelData::getInstance();
  EXPECT_EQ(roster->getPlayerStep(0), 0);
  EXPECT_EQ(roster->getPlayerStep(3), 0);
  EXPECT_EQ(roster->getOrderPlayerIndex(1), 0);
  EXPECT_EQ(roster->getOrderPlayerIndex(2), 0);
}

TEST_F(GameBoardStateTest, SeatsThatFilledTheirCornerStayFinished) {
  // Seat 3 is listed first, seat 0 last; both fill their target corners, seat 1 is at home.
  const std::string text =
      "30#0#1#3-1-68-69-86-70-87-104-71-88-105-122#1-1-208-191-209-174-192-210-157-175-193-211#"
      "0-2-220-202-219-184-201-218-166-183-200-217#";
  GameData::getInstance()->setInCompleteGame(text);
  TestBoard* board = makeBoard();
  const auto& players = board->getPlayerList();
  ASSERT_EQ(players.size(), 3u);
  // Places are handed out in the order of the list, so seat 3 comes first although its number is
  // higher. An order of 0 means still playing.
  EXPECT_EQ(players[0]->getCompleteOrder(), 1) << text;
  // The text does not say when a seat finished, so the step of the stored match is used.
  EXPECT_EQ(players[0]->getCompleteStep(), 30);
  EXPECT_EQ(players[1]->getCompleteOrder(), 0) << text;
  EXPECT_EQ(players[2]->getCompleteOrder(), 2) << text;
  EXPECT_EQ(board->getFinishGameCount(), 2);
  EXPECT_EQ(LevelData::getInstance()->getOrderPlayerIndex(1), 3);
  EXPECT_EQ(LevelData::getInstance()->getOrderPlayerIndex(2), 0);
}

// A rejected string starts a new match with the stored seats and is forgotten; bad seats,
// types, holes and seat positions once crashed or corrupted the board.
TEST_F(GameBoardStateTest, BadSeatsHolesAndPositionsAreRejectedLikeAMalformedString) {
  // In order: empty text, one seat, no seat, nine holes for seat 3, seat number 6, seat 0 twice,
  // type 3, index 0, which is no hole, hole 68 used by both seats, then a start player and a
  // current player of 2 where two seats allow 0 and 1.
  const std::string rejected[] = {
      "",
      "2#0#1#" + kSeat0Home + "#",
      "2#0#1##",
      "2#0#1#" + kSeat0Home + "#3-1-220-202-219-184-201-218-166-183-200#",
      "2#0#1#" + kSeat0Home + "#6-1-220-202-219-184-201-218-166-183-200-217#",
      "2#0#1#" + kSeat0Home + "#" + kSeat0Home + "#",
      "2#0#1#0-3-68-69-86-70-87-104-71-88-105-122#" + kSeat3Home + "#",
      "2#0#1#0-2-0-69-86-70-87-104-71-88-105-122#" + kSeat3Home + "#",
      "2#0#1#" + kSeat0Home + "#3-1-68-202-219-184-201-218-166-183-200-217#",
      "2#2#1#" + kSeat0Home + "#" + kSeat3Home + "#",
      "2#0#2#" + kSeat0Home + "#" + kSeat3Home + "#",
  };
  for (const std::string& text : rejected) {
    // Seats 0, 1 and 4 differ from the 0 and 3 in the strings, so a player list taken from a
    // rejected string would be noticed.
    setSeats({PT_COMPUTER, PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE});
    GameData::getInstance()->setInCompleteGame("placeholder");
    TestBoard* board = makeBoard();
    board->setBoardData(text);
    EXPECT_EQ(GameData::getInstance()->getInCompleteGame(), "") << text;
    EXPECT_EQ(board->getGameStep(), 0) << text;
    EXPECT_EQ(board->getStartPlayerIndex(), 0) << text;
    const auto& players = board->getPlayerList();
    // The board had players before setBoardData ran, so they must be replaced and not added to.
    // The assertion also protects the indexing below.
    ASSERT_EQ(players.size(), 3u) << text;
    EXPECT_EQ(players[0]->getPlayerIndex(), 0) << text;
    EXPECT_EQ(players[1]->getPlayerIndex(), 1) << text;
    EXPECT_EQ(players[2]->getPlayerIndex(), 4) << text;
    EXPECT_EQ(board->getChessList().size(), 30u) << text;
    // The count includes pieces that have not landed.
    EXPECT_EQ(board->getBoardPosition().pieceCount(), 30) << text;
  }
}

TEST_F(GameBoardStateTest, ComputerMembersRateTheBoardsPosition) {
  TestBoard* board = makeBoard();
  // Seat 3 on seat 0's target tip, with the one way out (12, 15).
  board->loadPosition(playedPosition(
      "2#0#0#0-1-202-184-218-216-68-144-124-160-91-179#3-1-220-69-86-70-87-104-71-88-105-122#"));
  // Three pieces of seat 0 also stand in area 3, on (11, 15), (10, 14) and (12, 14), but the
  // result holds just the piece of seat 3 on the tip.
  const engine::RefList<Chess> inner = board->getInnerChessByAreaIndex(3, 0);
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_EQ(inner[0], board->getChessList()[10]);
  Chess* piece = board->getChessList()[2];  // on (12, 14)
  MovePath* best = board->findBestMovePath(board->getChessReachablePath(piece), 0);
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->getLastPathNodeKey(), 12 * 17 + 15);
  EXPECT_EQ(board->findBestMovePath({}, 0), nullptr);
  // Comparing with the computer_player function pins that both give the same number, whatever that
  // number is.
  EXPECT_EQ(board->countStepToEmptyTarget(12, 14, 0),
            computer_player::countStepToEmptyTarget(board->getBoardPosition(), 12, 14, 0));
  EXPECT_EQ(board->countStepAllOutsideChess(12, 14, 0),
            computer_player::countStepAllOutsideChess(board->getBoardPosition(), 12, 14, 0));
  EXPECT_TRUE(board->isChessInArea(12, 14, 3));
  // Inside the corner, deeper gains more than shallower.
  engine::Handle<MovePath> deeper = MovePath::create();
  deeper->addAPathNode(BoardPosNode::create(12, 15));
  engine::Handle<MovePath> shallower = MovePath::create();
  shallower->addAPathNode(BoardPosNode::create(12, 13));
  // A positive result prefers the first path, and 0 means no preference, which is also the answer
  // when a piece or path is null.
  EXPECT_GT(board->compareTwoPath(piece, deeper.get(), piece, shallower.get(), 0), 0);
  EXPECT_EQ(board->compareTwoPath(piece, deeper.get(), piece, deeper.get(), 0), 0);
  EXPECT_EQ(board->compareTwoPath(nullptr, deeper.get(), piece, nullptr, 0), 0);
}

}  // namespace
}  // namespace board_test
