/*
 * Checks the parts a board is made of, without building a board: move paths, the direction between
 * two holes, hole nodes with their hint and track marks, pieces, and avatars. Objects come from
 * create() and are mostly held in a Handle, because the autorelease pool gives up its own
 * reference when it is drained. Reference counts are read after a drain, so that they show the
 * lasting owners alone. Animations are driven with step, and scale, rotation or position is read
 * between the steps.
 */
#include <gtest/gtest.h>

#include "game/board/SeatStyle.h"

#include "engine/actions/MoveTo.h"
#include "tests/board/BoardFixture.h"
#include "tests/rules/TestPosition.h"

namespace board_test {
namespace {

using PiecesTest = BoardTest;

// A copy has its own list but points at the same nodes. Adding to one path leaves the other alone,
// whereas changing a node would show in both.
TEST_F(PiecesTest, CopiedPathSharesNodesButNotTheList) {
  engine::Handle<MovePath> path = MovePath::create();
  for (const Cell& c : {Cell{8, 10}, Cell{10, 10}, Cell{10, 8}})
    path->addAPathNode(BoardPosNode::create(c.first, c.second));
  engine::Handle<MovePath> copy = path->copy();
  ASSERT_EQ(copy->getPathNodeCount(), 3);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(copy->pathNodeList()[i], path->pathNodeList()[i]);
  copy->addAPathNode(BoardPosNode::create(12, 10));
  EXPECT_EQ(path->getPathNodeCount(), 3);
  EXPECT_EQ(copy->getPathNodeCount(), 4);
  // The key of a path is that of its last node, x * 17 + y: (10, 8) gives 178. The node added to
  // the copy, (12, 10), gives 214 there.
  EXPECT_EQ(path->getLastPathNodeKey(), 10 * 17 + 8);
  EXPECT_EQ(copy->getLastPathNodeKey(), 12 * 17 + 10);
  // Both paths now keep the shared nodes alive after the pool lets go.
  engine::AutoreleasePool::instance().drain();
  EXPECT_EQ(path->getLastPosNode()->getGridX(), 10);
  // One reference belongs to each path, and the pool's is gone.
  EXPECT_EQ(path->pathNodeList()[0]->refCount(), 2);
}

TEST_F(PiecesTest, EmptyPathHasNoDestination) {
  MovePath* path = MovePath::create();
  EXPECT_EQ(path->getPathNodeCount(), 0);
  // Keys of holes start at 0, so -1 cannot be mistaken for a destination.
  EXPECT_EQ(path->getLastPathNodeKey(), -1);
  EXPECT_EQ(path->getLastPosNode(), nullptr);
  // A null node is dropped, so the list never gains an entry that getLastPosNode would have to
  // explain.
  path->addAPathNode(nullptr);
  EXPECT_EQ(path->getPathNodeCount(), 0);
}

TEST_F(PiecesTest, NodeVectorHoldsItsOwnReferences) {
  engine::Handle<MovePath> path = MovePath::create();
  path->addAPathNode(BoardPosNode::create(4, 2));
  engine::AutoreleasePool::instance().drain();
  const engine::RefList<BoardPosNode> nodes = path->getPathNodeVector();
  EXPECT_EQ(nodes.size(), 1u);
  // The path holds one reference and the returned list the other, so the nodes outlive the path
  // for as long as the list is kept.
  EXPECT_EQ(nodes[0]->refCount(), 2);
  EXPECT_EQ(nodes[0]->getGridIndex(), 4 * 17 + 2);
}

TEST(MoveDirection, FromSignsInTheTestedOrder) {
  struct Case {
    int x, y, nx, ny;
    MoveDir dir;
  };
  // The signs of the two differences pick the direction, not the distance: (12, 12) lies four
  // holes away and is still up-right. Up-left changes only y and down-right lowers only y, because
  // the grid is slanted. Differences of opposite sign, such as (9, 7), follow no line of the board
  // and give MD_NONE.
  for (const Case c : {Case{8, 8, 9, 8, MD_RIGHT},
                       {8, 8, 12, 12, MD_UP_RIGHT},
                       {8, 8, 8, 10, MD_UP_LEFT},
                       {8, 8, 4, 8, MD_LEFT},
                       {8, 8, 6, 6, MD_DOWN_LEFT},
                       {8, 8, 8, 7, MD_DOWN_RIGHT},
                       {8, 8, 8, 8, MD_NONE},
                       {8, 8, 9, 7, MD_NONE},
                       {8, 8, 7, 9, MD_NONE}}) {
    EXPECT_EQ(moveDirBetween(c.x, c.y, c.nx, c.ny), c.dir) << c.nx << "," << c.ny;
  }
}

TEST_F(PiecesTest, TrackArrowTurnsWithTheDirectionAndPops) {
  engine::Handle<BoardGrid> grid = BoardGrid::create();
  struct Case {
    MoveDir dir;
    float rotation;
  };
  // Each direction turns the arrow a further 60 degrees the negative way, starting from right at
  // 0. The same node is used throughout, so showTrack has to set the angle anew each time rather
  // than add to it.
  for (const Case c : {Case{MD_RIGHT, 0},
                       {MD_UP_RIGHT, -60},
                       {MD_UP_LEFT, -120},
                       {MD_LEFT, -180},
                       {MD_DOWN_LEFT, -240},
                       {MD_DOWN_RIGHT, -300}}) {
    grid->showTrack(2, c.dir, 0);
    EXPECT_EQ(grid->getTrackMark()->spriteFrame(), frame("arrow_orange.png"));
    EXPECT_FLOAT_EQ(grid->getTrackMark()->rotation(), c.rotation) << c.dir;
  }
}

TEST_F(PiecesTest, TrackPopStartsAfterItsDelay) {
  engine::Handle<BoardGrid> grid = BoardGrid::create();
  // Puts the hint up first, so that showTrack has something to hide.
  grid->showSelect();
  grid->showTrack(2, MD_DOWN_LEFT, 0.3f);
  engine::Sprite* mark = grid->getTrackMark();
  EXPECT_TRUE(mark->isVisible());
  EXPECT_FALSE(grid->getPosHint()->isVisible());
  EXPECT_EQ(mark->spriteFrame(), frame("arrow_orange.png"));
  EXPECT_FLOAT_EQ(mark->rotation(), -240);
  // The picture and angle are set at once and the delay holds back the pop alone. At 0.3 seconds
  // the scale is still 1, at 0.4 it peaks at 1.5, and at 0.5 it is back at 1.
  step(0.3f);
  EXPECT_FLOAT_EQ(mark->scale(), 1.0f);
  step(0.1f);
  EXPECT_FLOAT_EQ(mark->scale(), 1.5f);
  step(0.1f);
  EXPECT_FLOAT_EQ(mark->scale(), 1.0f);
  // The pop ends by itself, and the mark stays visible afterwards.
  EXPECT_EQ(mark->runningActionCount(), 0u);
  EXPECT_TRUE(mark->isVisible());
}

TEST_F(PiecesTest, EndMarkKeepsThePreviousRotation) {
  engine::Handle<BoardGrid> grid = BoardGrid::create();
  grid->showTrack(2, MD_LEFT, 0);
  // MD_NONE swaps the arrow for the round track picture and leaves the angle alone, so the -180
  // from the left arrow remains.
  grid->showTrack(2, MD_NONE, 0);
  EXPECT_EQ(grid->getTrackMark()->spriteFrame(), frame("track_orange.png"));
  EXPECT_FLOAT_EQ(grid->getTrackMark()->rotation(), -180);
}

TEST_F(PiecesTest, ShowingTheTrackAgainRestartsThePop) {
  engine::Handle<BoardGrid> grid = BoardGrid::create();
  grid->showTrack(0, MD_RIGHT, 0);
  step(0.1f);
  // The first pop is at its peak of 1.5 here. Showing the track again replaces the running action
  // instead of adding a second one.
  grid->showTrack(0, MD_RIGHT, 0.2f);
  EXPECT_EQ(grid->getTrackMark()->runningActionCount(), 1u);
  step(0.2f);
  // The new delay has just run out and the scale is still where the first pop left it, so a
  // restart does not put it back to 1. Had the first pop gone on, it would have shrunk the mark to
  // 1 by now.
  EXPECT_FLOAT_EQ(grid->getTrackMark()->scale(), 1.5f);
}

TEST_F(PiecesTest, HintAndTrackSwitchEachOther) {
  engine::Handle<BoardGrid> grid = BoardGrid::create();
  EXPECT_FALSE(grid->getPosHint()->isVisible());
  EXPECT_FALSE(grid->getTrackMark()->isVisible());
  grid->showTrack(5, MD_UP_LEFT, 0);
  // The hint and the track mark exclude each other: showing one hides the other, and resetGrid
  // hides both.
  grid->showSelect();
  EXPECT_TRUE(grid->getPosHint()->isVisible());
  EXPECT_FALSE(grid->getTrackMark()->isVisible());
  grid->resetGrid();
  EXPECT_FALSE(grid->getPosHint()->isVisible());
  EXPECT_FALSE(grid->getTrackMark()->isVisible());
}

TEST_F(PiecesTest, PieceShowsItsMarbleAndATurningHiddenRing) {
  engine::Handle<Chess> chess = Chess::create(4);
  // A piece belongs to no hole until setBoardGrid is called, and -1 marks that in both
  // coordinates.
  EXPECT_EQ(chess->getGridX(), -1);
  EXPECT_EQ(chess->getGridY(), -1);
  EXPECT_FALSE(chess->getIsOnBoard());
  ASSERT_EQ(chess->childCount(), 2u);
  // The order of the children matters: the marble is first and the ring second, so the ring is
  // drawn over it.
  auto* marble = static_cast<engine::Sprite*>(chess->children()[0]);
  EXPECT_EQ(marble->spriteFrame(), frame("marble_purple.png"));
  EXPECT_EQ(marble->position(), (engine::Vec2{2, -2}));
  engine::Sprite* ring = chess->getSelectMark();
  EXPECT_EQ(ring, chess->children()[1]);
  EXPECT_EQ(ring->spriteFrame(), frame("chess_hint.png"));
  EXPECT_FALSE(ring->isVisible());
  // The ring turns while it is hidden, reaching 90 degrees after 2.5 seconds. setSelectStatus then
  // only has to show it.
  step(2.5f);
  EXPECT_NEAR(ring->rotation(), 90.0f, 0.01f);
  chess->setSelectStatus(true);
  EXPECT_TRUE(ring->isVisible());
}

TEST_F(PiecesTest, ResetStopsAPieceMidMoveAndHidesItsRing) {
  engine::Handle<Chess> chess = Chess::create(0);
  chess->setSelectStatus(true);
  // Half of a one second move from x = 0 to x = 100 brings the piece to 50, where the reset must
  // leave it.
  chess->runAction(engine::MoveTo::create(1.0f, {100, 0}));
  step(0.5f);
  chess->resetChess();
  const engine::Vec2 stopped = chess->position();
  step(0.5f);
  EXPECT_EQ(chess->position(), stopped);
  EXPECT_NEAR(stopped.x, 50.0f, 0.01f);
  EXPECT_FALSE(chess->getSelectMark()->isVisible());
  // The reset stops the piece's own actions, not those of its ring, which goes on turning for the
  // next selection.
  EXPECT_EQ(chess->getSelectMark()->runningActionCount(), 1u);
}

TEST_F(PiecesTest, SettingTheHoleDoesNotMoveThePiece) {
  engine::Handle<Chess> chess = Chess::create(1);
  chess->setPosition(5, 6);
  // This records the hole and nothing else, so whoever moves a piece has to set its position as
  // well.
  chess->setBoardGrid(12, 4);
  EXPECT_EQ(chess->getGridX(), 12);
  EXPECT_EQ(chess->getGridY(), 4);
  EXPECT_EQ(chess->position(), (engine::Vec2{5, 6}));
}

TEST_F(PiecesTest, AvatarFollowsSeatAndType) {
  struct Case {
    int seat, type;
    const char* frameName;
  };
  // A type that is not known, such as 7, gets the same picture as an empty seat, yet getPlayerType
  // still returns the 7 it was given.
  for (const Case c : {Case{0, PT_HUMAN, "player_red.png"},
                       {3, PT_COMPUTER, "computer_green.png"},
                       {5, PT_HUMAN, "player_blue.png"},
                       {1, PT_NONE, "player_none.png"},
                       {2, 7, "player_none.png"}}) {
    engine::Handle<Player> player = Player::create(c.seat, c.type);
    // The turn ring, hidden, behind the avatar.
    ASSERT_EQ(player->childCount(), 2u);
    EXPECT_EQ(player->children()[0], player->getTurnRing());
    EXPECT_FALSE(player->getTurnRing()->isVisible());
    EXPECT_EQ(static_cast<engine::Sprite*>(player->children()[1])->spriteFrame(),
              frame(c.frameName))
        << c.frameName;
    EXPECT_EQ(player->getPlayerIndex(), c.seat);
    EXPECT_EQ(player->getPlayerType(), c.type);
    EXPECT_EQ(player->getPlayerState(), PS_WAIT_MOVE);
  }
}

TEST_F(PiecesTest, EverySeatDrawsWithItsOwnColour) {
  struct Case {
    int seat;
    const char* colour;
  };
  // A seat's colour name is part of the frame names for its marble, both avatars, the arrow and
  // the track mark, so the five pictures must agree on it.
  for (const Case c :
       {Case{0, "red"}, {1, "yellow"}, {2, "orange"}, {3, "green"}, {4, "purple"}, {5, "blue"}}) {
    const std::string colour = c.colour;
    engine::Handle<Chess> chess = Chess::create(c.seat);
    EXPECT_EQ(static_cast<engine::Sprite*>(chess->children()[0])->spriteFrame(),
              frame("marble_" + colour + ".png"));
    engine::Handle<Player> human = Player::create(c.seat, PT_HUMAN);
    // The avatar stands over the turn ring.
    EXPECT_EQ(static_cast<engine::Sprite*>(human->children().back())->spriteFrame(),
              frame("player_" + colour + ".png"));
    engine::Handle<Player> computer = Player::create(c.seat, PT_COMPUTER);
    EXPECT_EQ(static_cast<engine::Sprite*>(computer->children().back())->spriteFrame(),
              frame("computer_" + colour + ".png"));
    EXPECT_EQ(computer->getTurnRing()->color(), seatTint(c.seat));
    engine::Handle<BoardGrid> grid = BoardGrid::create();
    grid->showTrack(c.seat, MD_UP_RIGHT, 0);
    EXPECT_EQ(grid->getTrackMark()->spriteFrame(), frame("arrow_" + colour + ".png"));
    grid->showTrack(c.seat, MD_NONE, 0);
    EXPECT_EQ(grid->getTrackMark()->spriteFrame(), frame("track_" + colour + ".png"));
  }
}

TEST_F(PiecesTest, CompletingRecordsPlaceAndRoundInTheRoster) {
  engine::Handle<Player> player = Player::create(4, PT_COMPUTER);
  // Finishing writes to two places: the player keeps its place and round, and the roster in
  // LevelData gets them under the player's seat.
  player->completeGame(2, 37);
  EXPECT_EQ(player->getCompleteOrder(), 2);
  EXPECT_EQ(player->getCompleteStep(), 37);
  EXPECT_EQ(LevelData::getInstance()->getOrderPlayerIndex(2), 4);
  EXPECT_EQ(LevelData::getInstance()->getPlayerStep(4), 37);
  // Moves the player out of its starting state, so that the reset has something to restore.
  player->setPlayerState(PS_MOVE_DONE);
  player->resetPlayer();
  EXPECT_EQ(player->getPlayerState(), PS_WAIT_MOVE);
  EXPECT_EQ(player->getCompleteOrder(), 0);
  EXPECT_EQ(player->getCompleteStep(), 0);
}

}  // namespace
}  // namespace board_test
