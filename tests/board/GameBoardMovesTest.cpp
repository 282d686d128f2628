/*
 * Places pieces on a real board and checks which moves its search finds for one of them. The tests
 * that search from a loaded position put the mover first, because it is then the head of the chess
 * list, and pathsOf turns the result into plain cells that compare with a hand-written table or
 * the core search. Another group calls findAllJumpPath directly with a prepared map, to pin which
 * entries survive. The rest covers reloading, empty lines and piece lookups.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/board/BoardFixture.h"
#include "tests/rules/CoreSearch.h"

namespace board_test {
namespace {

using GameBoardMovesTest = BoardTest;

// The mover on (8, 8) and pieces on (8, 9) and (9, 10): hops to (8, 10), then on to (10, 10).
void placeChainPosition(TestBoard* board) {
  board->loadPosition(positionWith({{8, 8, 0}, {8, 9, 1}, {9, 10, 1}}));
}

// Flattens a search result for comparison and checks on the way that each path ends on the hole it
// is filed under.
Paths pathsOf(const engine::RefIntMap<MovePath>& map) {
  Paths paths;
  for (const auto& [hole, path] : map) {
    EXPECT_EQ(path->getLastPathNodeKey(), hole);
    // Taking the entry before the loop keeps a hole with an empty path in the result, so a
    // comparison still sees it.
    std::vector<Cell>& nodes = paths[hole];
    for (BoardPosNode* node : path->pathNodeList())
      nodes.push_back({node->getGridX(), node->getGridY()});
  }
  return paths;
}

MovePath* pathThrough(std::initializer_list<Cell> cells) {
  MovePath* path = MovePath::create();
  for (const Cell& c : cells)
    path->addAPathNode(BoardPosNode::create(c.first, c.second));
  return path;
}

// Shows a test position on the board: the mover becomes the first piece of the list.
Chess* load(TestBoard* board, const TestPosition& test) {
  Position position;
  const int moverHole = indexOf(test.mover);
  // The mover has to be added before the loop, since the returned piece is simply the first of the
  // chess list.
  position.land(position.addPiece(test.status[static_cast<std::size_t>(moverHole)], moverHole));
  // 289 is 17 * 17, one status per cell. The mover's hole is skipped because its piece has already
  // been added.
  for (int i = 0; i < 289; ++i) {
    if (test.status[static_cast<std::size_t>(i)] >= 0 && i != moverHole)
      position.land(position.addPiece(test.status[static_cast<std::size_t>(i)], i));
  }
  board->loadPosition(position);
  return board->getChessList()[0];
}

// Regression: each load left the removed pieces' turning selection rings with the action
// runner until the next frame, so loads without frames (the lab, a benchmark) kept growing.
TEST_F(GameBoardMovesTest, LoadPositionReleasesTheRemovedPiecesSelectionRingsAtOnce) {
  TestBoard* board = makeBoard();
  const Position position = positionWith({{8, 8, 0}, {8, 9, 1}, {9, 10, 1}, {4, 4, 3}});
  board->loadPosition(position);
  // The handle keeps the removed piece alive, so its ring can still be inspected after the
  // reloads.
  engine::Handle<Chess> removed(board->getChessList()[0]);
  // The baseline is taken after one load. The 50 reloads run without a frame or a drain, so rings
  // left behind would raise the count.
  const std::size_t afterOneLoad = engine::Stage::instance().actionRunner().activeNodeCount();
  for (int load = 0; load < 50; ++load)
    board->loadPosition(position);
  EXPECT_EQ(engine::Stage::instance().actionRunner().activeNodeCount(), afterOneLoad);
  EXPECT_EQ(removed->getSelectMark()->runningActionCount(), 0u);
  // Draining drops references still waiting in the pool; without it the count below could include
  // them.
  engine::AutoreleasePool::instance().drain();
  EXPECT_EQ(removed->getSelectMark()->refCount(), 1) << "only its piece holds the ring";
}

TEST_F(GameBoardMovesTest, LonePieceHasSixSteps) {
  TestBoard* board = makeBoard();
  board->loadPosition(positionWith({{8, 8, 0}}));
  Chess* piece = board->getChessList()[0];
  const Paths found = pathsOf(board->getChessReachablePath(piece));
  // With no other piece to hop over, the six neighbours remain, each reached by a path of one
  // landing.
  Paths expected;
  for (const Cell& c : {Cell{8, 9}, {9, 9}, {7, 8}, {9, 8}, {7, 7}, {8, 7}})
    expected[indexOf(c)] = {c};
  EXPECT_EQ(found, expected) << describePaths(found);
}

TEST_F(GameBoardMovesTest, BoardSearchAgreesWithTheCoreOnRandomPositions) {
  TestBoard* board = makeBoard();
  std::mt19937 random(99);
  std::vector<Cell> holes = allHoles();
  for (int round = 0; round < 300; ++round) {
    std::shuffle(holes.begin(), holes.end(), random);
    TestPosition position;
    // Slots 0 to 9 become seat 0, 10 to 19 seat 1, and so on up to seat 3.
    for (int k = 0; k < 40; ++k)
      position.put(holes[static_cast<std::size_t>(k)], k / 10);
    // The first 40 holes are the occupied ones, so the mover is a real piece; round 57 takes slot
    // 17, a piece of seat 1.
    position.mover = holes[static_cast<std::size_t>(round % 40)];
    Chess* mover = load(board, position);
    ASSERT_EQ(pathsOf(board->getChessReachablePath(mover)), searchWithGame(position))
        << position.describe();
    engine::AutoreleasePool::instance().drain();
  }
}

TEST_F(GameBoardMovesTest, PathsOfOneResultShareTheirPositions) {
  TestBoard* board = makeBoard();
  // The mover hops from (8, 4) over (8, 7) to (8, 10), three cells on each side, then over (10,
  // 10) to (12, 10).
  board->loadPosition(positionWith({{8, 4, 0}, {8, 7, 3}, {10, 10, 3}}));
  Chess* piece = board->getChessList()[0];
  const engine::RefIntMap<MovePath> map = board->getChessReachablePath(piece);
  ASSERT_TRUE(map.contains(12 * 17 + 10));
  // This compares node pointers, not coordinates: the longer path reuses the node of the first
  // landing.
  EXPECT_EQ(map.at(12 * 17 + 10)->pathNodeList()[0], map.at(8 * 17 + 10)->pathNodeList()[0]);
}

TEST_F(GameBoardMovesTest, HopSearchKeepsShorterEntriesItFinds) {
  TestBoard* board = makeBoard();
  placeChainPosition(board);
  // (10, 10) is already known by one landing, (8, 10) by three: the search from the start
  // replaces (8, 10), leaves (10, 10), and does not search on from either.
  engine::RefIntMap<MovePath> map;
  MovePath* direct = pathThrough({{10, 10}});
  map.insert(10 * 17 + 10, direct);
  map.insert(8 * 17 + 10, pathThrough({{4, 8}, {6, 10}, {8, 10}}));
  engine::Handle<MovePath> empty = MovePath::create();
  // The arguments are the start hole, the chain so far, the hole to search from and the map to
  // fill.
  board->findAllJumpPath(8, 8, empty.get(), 8, 8, map);
  Paths expected;
  expected[indexOf({10, 10})] = {{10, 10}};
  expected[indexOf({8, 10})] = {{8, 10}};
  EXPECT_EQ(pathsOf(map), expected) << describePaths(pathsOf(map));
  // The same object must still be there, not just an equal path.
  EXPECT_EQ(map.at(10 * 17 + 10), direct);
  EXPECT_EQ(empty->getPathNodeCount(), 0);
}

TEST_F(GameBoardMovesTest, HopSearchKeepsAnEquallyLongEntry) {
  TestBoard* board = makeBoard();
  placeChainPosition(board);
  engine::RefIntMap<MovePath> map;
  MovePath* known = pathThrough({{8, 10}});
  map.insert(8 * 17 + 10, known);
  // A null chain is accepted and counts as no landings yet.
  board->findAllJumpPath(8, 8, nullptr, 8, 8, map);
  EXPECT_EQ(map.at(8 * 17 + 10), known);
  // (8, 10) was known, so the search did not go on from it to (10, 10).
  EXPECT_FALSE(map.contains(10 * 17 + 10));
}

TEST_F(GameBoardMovesTest, PieceOffTheGridHasNoMove) {
  TestBoard* board = makeBoard();
  board->loadPosition(positionWith({{8, 8, 0}, {0, 4, 1}, {1, 5, 1}}));
  Chess* piece = board->getChessList()[0];
  // From (-1, 4) a hop over the piece on (0, 4) would land on the hole (1, 4), so the start itself
  // has to be range-checked. Adding an offset to 2147483647 would overflow int.
  for (const Cell& c :
       {Cell{-1, -1}, {-1, 4}, {-1, 5}, {17, 12}, {4, 17}, {2147483647, 0}, {0, -2147483647}}) {
    piece->setBoardGrid(c.first, c.second);
    EXPECT_TRUE(board->getChessReachablePath(piece).empty()) << c.first << "," << c.second;
  }
}

TEST_F(GameBoardMovesTest, HopSearchContinuesAGivenChain) {
  TestBoard* board = makeBoard();
  placeChainPosition(board);
  engine::Handle<MovePath> chain = MovePath::create();
  chain->addAPathNode(BoardPosNode::create(8, 10));
  engine::RefIntMap<MovePath> map;
  map.insert(8 * 17 + 10, chain.get());
  // The search resumes from (8, 10) and puts the given landing in front of the new one. Hopping
  // back over (8, 9) would end on the start hole (8, 8), which must not appear. The chain passed
  // in stays at one node, because longer paths are separate objects.
  board->findAllJumpPath(8, 8, chain.get(), 8, 10, map);
  Paths expected;
  expected[indexOf({8, 10})] = {{8, 10}};
  expected[indexOf({10, 10})] = {{8, 10}, {10, 10}};
  EXPECT_EQ(pathsOf(map), expected) << describePaths(pathsOf(map));
  EXPECT_EQ(chain->getPathNodeCount(), 1);
}

TEST_F(GameBoardMovesTest, EmptyLineTest) {
  TestBoard* board = makeBoard();
  board->loadPosition(positionWith({{8, 10, 2}}));
  struct Case {
    int x, y, dx, dy, count;
    bool empty;
  };
  // A count of n looks at the n - 1 cells after the start, not at the start itself. From (8, 8),
  // count 2 tests (8, 9) and passes, while count 3 also reaches the piece on (8, 10). Cells that
  // are no holes, such as (8, 13) or (17, 16), are not empty, yet the start may lie off the grid,
  // as (-1, 4) does.
  for (const Case c : {Case{8, 8, 0, 1, 0, true},
                       {8, 8, 0, 1, 1, true},
                       {8, 10, 0, 1, 1, true},
                       {8, 8, 0, 1, 2, true},
                       {8, 8, 0, 1, 3, false},
                       {8, 6, 0, 1, 4, true},
                       {8, 6, 0, 1, 5, false},
                       {8, 11, 0, 1, 2, true},
                       {8, 11, 0, 1, 3, false},
                       {16, 16, 1, 0, 2, false},
                       {0, 4, -1, 0, 2, false},
                       {-1, 4, 1, 0, 4, true}}) {
    EXPECT_EQ(board->isAllEmptyGrid(c.x, c.y, c.dx, c.dy, c.count), c.empty)
        << c.x << "," << c.y << " d " << c.dx << "," << c.dy << " count " << c.count;
  }
}

TEST_F(GameBoardMovesTest, PieceLookups) {
  setSeats({PT_HUMAN, PT_COMPUTER, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  TestBoard* board = makeBoard();
  EXPECT_EQ(board->getChessByGridXY(8, 8), nullptr);
  // The pieces of a new match have not landed yet, so the lookup has to go by their own
  // coordinates, not by the grid status.
  EXPECT_EQ(board->getChessByGridXY(12, 4), board->getChessList()[10]);
  // Two pieces claiming one hole: the first in the list is found.
  board->getChessList()[25]->setBoardGrid(4, 0);
  EXPECT_EQ(board->getChessByGridXY(4, 0), board->getChessList()[0]);

  // Seat 2 is unused, so seat 3 is the third seat in the list and owns entries 20 to 29.
  const engine::RefList<Chess> seat3 = board->getChessByPlayerIndex(3);
  ASSERT_EQ(seat3.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i)
    EXPECT_EQ(seat3[i], board->getChessList()[20 + i]);
  EXPECT_TRUE(board->getChessByPlayerIndex(2).empty());
  EXPECT_TRUE(board->getChessReachablePath(nullptr).empty());
}

}  // namespace
}  // namespace board_test
