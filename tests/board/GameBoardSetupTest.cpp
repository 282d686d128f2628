/*
 * Checks what a board holds right after it is built: its picture, hole nodes, touch pointer, turn
 * marker, avatars and pieces. A test that needs particular seats stores them with setSeats before
 * makeBoard, because the build creates players and pieces from the stored seats and brings the
 * roster in LevelData into line with them. The getters then expose the nodes, and stepping the
 * stage moves the animated ones on. One test runs initPlayerAndChess again on a finished board to
 * see the old seats replaced.
 */
#include <gtest/gtest.h>

#include "tests/board/BoardFixture.h"
#include "tests/rules/TestPosition.h"

namespace board_test {
namespace {

using GameBoardSetupTest = BoardTest;

TEST_F(GameBoardSetupTest, BoardTakesThePictureAndItsSize) {
  TestBoard* board = makeBoard();
  ASSERT_NE(board, nullptr);
  engine::Sprite* picture = board->getBoardSprite();
  EXPECT_EQ(picture->spriteFrame(), frame("game_board.png"));
  EXPECT_EQ(picture->parent(), board);
  EXPECT_EQ(picture->position(), (engine::Vec2{0, 0}));
  EXPECT_EQ(board->contentSize(), kBoardPicture);
  EXPECT_EQ(board->getGameState(), GS_WAIT_DEAL);
  EXPECT_EQ(board->getGameStep(), 0);
  EXPECT_EQ(board->getCurPlayerIndex(), 0);
}

TEST_F(GameBoardSetupTest, OneHoleNodePerHoleAtItsTablePosition) {
  TestBoard* board = makeBoard();
  const auto& nodes = board->getGridNodes();
  // The grid is 17 by 17, which is 289 cells, and 121 of them are holes.
  EXPECT_EQ(nodes.size(), 121u);
  for (int x = 0; x < 17; ++x) {
    for (int y = 0; y < 17; ++y) {
      // Nodes are keyed x * 17 + y, so hole (4, 2) has key 70. A cell outside the star has no
      // entry, and the lookup then gives null.
      BoardGrid* grid = nodes.at(x * 17 + y);
      if (!isHoleByRows(x, y)) {
        EXPECT_EQ(grid, nullptr) << x << "," << y;
        continue;
      }
      ASSERT_NE(grid, nullptr) << x << "," << y;
      EXPECT_EQ(grid->parent(), board->getBoardSprite());
      EXPECT_EQ(grid->localZOrder(), 0);
      EXPECT_EQ(grid->position(), board->getGridPosition(x, y));
      EXPECT_FALSE(grid->getPosHint()->isVisible());
      EXPECT_FALSE(grid->getTrackMark()->isVisible());
    }
  }
}

TEST_F(GameBoardSetupTest, PointerIsHiddenAndAnimatesItsFourFrames) {
  TestBoard* board = makeBoard();
  engine::Sprite* pointer = board->getTouchPointer();
  EXPECT_FALSE(pointer->isVisible());
  EXPECT_EQ(pointer->parent(), board->getBoardSprite());
  EXPECT_EQ(pointer->localZOrder(), 2);
  // Frame k shows from 0.15 k to 0.15 (k + 1) seconds, and the animation starts over at 0.6.
  struct Sample {
    int frames;
    const char* frameName;
  };
  int stepped = 0;
  // The counts are totals since the board was built, because stepped carries over: the second
  // sample steps 7 more frames, not 11. The last two samples lie past 0.6 seconds and see the loop
  // start again.
  for (const Sample sample : {Sample{4, "pointer_0.png"},
                              {11, "pointer_1.png"},
                              {19, "pointer_2.png"},
                              {26, "pointer_3.png"},
                              {34, "pointer_0.png"},
                              {41, "pointer_1.png"}}) {
    for (; stepped < sample.frames; ++stepped)
      engine::Stage::instance().step(kFrame);
    EXPECT_EQ(pointer->spriteFrame(), frame(sample.frameName)) << "after " << stepped << " frames";
  }
}

TEST_F(GameBoardSetupTest, TurnMarkerIsHiddenAndPulses) {
  TestBoard* board = makeBoard();
  engine::Sprite* tag = board->getCurPlayerTag();
  EXPECT_FALSE(tag->isVisible());
  EXPECT_EQ(tag->localZOrder(), 3);
  EXPECT_EQ(tag->anchorPoint(), (engine::Vec2{0.5f, 0.64f}));
  // At 0.6 seconds the pulse has brought the marker to 1.1. The tolerance takes up float rounding.
  step(0.6f);
  EXPECT_NEAR(tag->scale(), 1.1f, 1e-4f);
}

TEST_F(GameBoardSetupTest, NewMatchCreatesTheStoredSeatsInOrder) {
  // The player list is packed: an empty seat adds no entry, so seat 3 ends up at index 1. Use
  // getPlayerIndex, not the place in the list, to learn a player's seat.
  setSeats({PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  TestBoard* board = makeBoard();
  const auto& players = board->getPlayerList();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0]->getPlayerIndex(), 0);
  EXPECT_EQ(players[0]->getPlayerType(), PT_HUMAN);
  EXPECT_EQ(players[1]->getPlayerIndex(), 3);
  EXPECT_EQ(players[1]->getPlayerType(), PT_COMPUTER);
  // Avatars stand at fractions of the 760 by 930 picture: seat 0 at (494, 55.8) and seat 3 at
  // (250.8, 874.2).
  EXPECT_EQ(players[0]->position(), (engine::Vec2{760 * 0.65f, 930 * 0.06f}));
  EXPECT_EQ(players[1]->position(), (engine::Vec2{760 * 0.33f, 930 * 0.94f}));
  EXPECT_EQ(players[1]->localZOrder(), 1);

  const auto& pieces = board->getChessList();
  ASSERT_EQ(pieces.size(), 20u);
  const float windowHeight = engine::Stage::instance().visibleSize().height;
  for (std::size_t i = 0; i < 20; ++i) {
    // Pieces come in runs of ten per player, in list order. Piece 13 is therefore seat 3's, with
    // the hole in entry 3 of that seat's area.
    const int seat = i < 10 ? 0 : 3;
    const auto& hole = GameBoard::area_grids[seat][i % 10];
    Chess* chess = pieces[i];
    EXPECT_EQ(chess->getPlayerIndex(), seat);
    EXPECT_EQ(chess->getGridX(), hole[0]) << i;
    EXPECT_EQ(chess->getGridY(), hole[1]) << i;
    // A new piece already knows its target hole but is not on the board yet.
    EXPECT_FALSE(chess->getIsOnBoard());
    // Pieces wait at the middle of the picture's width. The height depends on the window: one 1280
    // high gives y = 930 - 1280 = -350.
    EXPECT_EQ(chess->position(), (engine::Vec2{380, 930 - windowHeight}));
    EXPECT_EQ(chess->parent(), board->getBoardSprite());
    EXPECT_EQ(chess->localZOrder(), 0);
  }
  // The pieces are not in the grid until they land.
  for (int x = 0; x < 17; ++x)
    for (int y = 0; y < 17; ++y)
      EXPECT_LT(board->getGridStatus(x, y), 0);
}

TEST_F(GameBoardSetupTest, RosterMatchesTheNewSeats) {
  setSeats({PT_NONE, PT_COMPUTER, PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER});
  // Leaves a result from an earlier match: seat 1, place 1, round 12. Building the board has to
  // clear it, or the loop below would find 12 for seat 1.
  LevelData::getInstance()->setPlayerData(1, 1, 12);
  makeBoard();
  LevelData* roster = LevelData::getInstance();
  EXPECT_EQ(roster->getPlayerCount(), 3);
  for (int seat = 0; seat < 6; ++seat) {
    EXPECT_EQ(roster->getPlayerType(seat), GameData::getInstance()->getPlayerType(seat));
    EXPECT_EQ(roster->getPlayerStep(seat), 0);
  }
}

TEST_F(GameBoardSetupTest, NewSeatsReplaceTheOldOnes) {
  TestBoard* board = makeBoard();
  // The handles keep one old player and one old piece alive, so that they can still be asked about
  // their parent after the board has let them go.
  engine::Handle<Player> oldPlayer = board->getPlayerList()[0];
  engine::Handle<Chess> oldPiece = board->getChessList()[0];
  setSeats({PT_COMPUTER, PT_COMPUTER, PT_COMPUTER, PT_COMPUTER, PT_COMPUTER, PT_COMPUTER});
  board->initPlayerAndChess();
  // References still waiting in the pool would raise the count checked below.
  engine::AutoreleasePool::instance().drain();
  EXPECT_EQ(board->getPlayerList().size(), 6u);
  EXPECT_EQ(board->getChessList().size(), 60u);
  EXPECT_EQ(oldPlayer->parent(), nullptr);
  EXPECT_EQ(oldPiece->parent(), nullptr);
  // The one reference left is the test's own handle, so neither the player list nor the picture
  // still holds the old player.
  EXPECT_EQ(oldPlayer->refCount(), 1);
  // 121 holes, 6 avatars, 60 pieces, pointer, turn marker, the last move's marks and the hint.
  EXPECT_EQ(board->getBoardSprite()->childCount(), 121u + 6u + 60u + 4u);
}

TEST_F(GameBoardSetupTest, MissingFramesStillGiveABoard) {
  engine::SpriteFrameCache::instance().removeAll();
  TestBoard* board = makeBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->getGridNodes().size(), 121u);
  EXPECT_EQ(board->getChessList().size(), 20u);
  // One second is longer than the pointer's 0.6 second loop, so the animations also have to wrap
  // around without any frames.
  step(1.0f);
}

}  // namespace
}  // namespace board_test
