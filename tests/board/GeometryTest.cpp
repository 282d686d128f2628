/*
 * Pins the board's geometry: which of the 17 by 17 cells are holes, how coordinates and indexes
 * convert, and the tables for corners, neighbours, avatars and screen positions. Expected values
 * come from independent rules, such as isHoleByRows, a 60 degree turn or a lattice formula, so a
 * mistyped table entry shows up. Tests of static tables and conversions need no board, while those
 * that ask for a status or position build one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/board/BoardFixture.h"
#include "tests/rules/TestPosition.h"

namespace board_test {
namespace {

using GeometryTest = BoardTest;

TEST_F(GeometryTest, ResetLeavesExactlyTheHolesEmpty) {
  TestBoard* board = makeBoard();
  board->resetBoardGridStatus();
  int empty = 0;
  int off = 0;
  for (int x = 0; x < 17; ++x) {
    for (int y = 0; y < 17; ++y) {
      const int status = board->getGridStatus(x, y);
      EXPECT_EQ(status, isHoleByRows(x, y) ? GRID_EMPTY : GRID_OFF_BOARD) << x << "," << y;
      (status == GRID_EMPTY ? empty : off) += 1;
    }
  }
  // The 121 holes and the 168 other cells add up to 17 * 17 = 289.
  EXPECT_EQ(empty, 121);
  EXPECT_EQ(off, 168);
}

TEST_F(GeometryTest, CellsOutsideTheGridAreOffTheBoard) {
  TestBoard* board = makeBoard();
  struct Case {
    int x, y;
    bool onBoard;
  };
  // (0, 0) and (3, 3) lie inside the grid without being holes, while (0, 4), (4, 0), (12, 16) and
  // (16, 12) are corner tips.
  for (const Case c : {Case{-1, 5, false},
                       {5, 17, false},
                       {0, 0, false},
                       {17, 12, false},
                       {0, 4, true},
                       {4, 0, true},
                       {12, 16, true},
                       {16, 12, true},
                       {8, 8, true},
                       {3, 3, false}}) {
    EXPECT_EQ(board->isGridOnBoard(c.x, c.y), c.onBoard) << c.x << "," << c.y;
    // The status is checked just for cells off the board, because a hole may be empty or hold a
    // piece.
    if (!c.onBoard) {
      EXPECT_EQ(board->getGridStatus(c.x, c.y), GRID_OFF_BOARD) << c.x << "," << c.y;
    }
  }
}

TEST(GridConversion, IndexAndCoordinates) {
  EXPECT_EQ(GameBoard::convertGridXYToIndex(16, 16), 288);
  EXPECT_EQ(GameBoard::convertGridXYToIndex(0, 0), 0);
  EXPECT_EQ(GameBoard::convertGridXYToIndex(4, 1), 69);
  struct Case {
    int index, x, y;
  };
  // 16 and 17 lie on either side of a column change: 16 is still (0, 16), and 17 is (1, 0).
  for (const Case c : {Case{288, 16, 16}, {17, 1, 0}, {16, 0, 16}, {0, 0, 0}, {144, 8, 8}}) {
    // No index converts to -9, so an output that was left unwritten fails the check.
    int x = -9;
    int y = -9;
    GameBoard::convertGridIndexToXY(c.index, x, y);
    EXPECT_EQ(x, c.x) << c.index;
    EXPECT_EQ(y, c.y) << c.index;
  }
}

TEST(GridConversion, TargetAreaIsTheOppositeCorner) {
  // Opposite corners are three seats apart: seat 4 plays towards (4 + 3) % 6 = 1.
  const int expected[6] = {3, 4, 5, 0, 1, 2};
  for (int seat = 0; seat < 6; ++seat)
    EXPECT_EQ(GameBoard::convertPlayerIndexToTargetIndex(seat), expected[seat]);
}

TEST(BoardTables, AreasAreTenCornerHolesEachTipFirst) {
  std::set<int> seen;
  for (int area = 0; area < 6; ++area) {
    for (int k = 0; k < 10; ++k) {
      const int x = GameBoard::area_grids[area][k][0];
      const int y = GameBoard::area_grids[area][k][1];
      EXPECT_TRUE(isHoleByRows(x, y)) << area << ":" << k;
      // The middle of the star is the hexagon with x and y from 4 to 12 that differ by at most 4.
      // Corner holes lie outside it.
      const bool inHexagon = x >= 4 && x <= 12 && y >= 4 && y <= 12 && x - y >= -4 && x - y <= 4;
      EXPECT_FALSE(inHexagon) << area << ":" << k;
      EXPECT_TRUE(seen.insert(x * 17 + y).second) << "hole in two areas: " << x << "," << y;
    }
    // Turning area p by 60 degrees gives area p + 1, entry by entry up to the order in a row.
    const Cell tip =
        rotate60({GameBoard::area_grids[area][0][0], GameBoard::area_grids[area][0][1]});
    // The remainder closes the circle, so the tip of area 5, (0, 4), must turn into (4, 0) of area
    // 0.
    const int next = (area + 1) % 6;
    EXPECT_EQ(tip, (Cell{GameBoard::area_grids[next][0][0], GameBoard::area_grids[next][0][1]}))
        << area;
  }
  EXPECT_EQ(seen.size(), 60u);
}

TEST(BoardTables, NeighbourOffsetsInSearchOrder) {
  // Order matters as well as content: an equally long path does not replace one found earlier, so
  // another order can change which path a hole gets. Entries d and 5 - d point in opposite
  // directions.
  const int expected[6][2] = {{0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}};
  for (int d = 0; d < 6; ++d) {
    EXPECT_EQ(GameBoard::neighbor_offsets[d][0], expected[d][0]);
    EXPECT_EQ(GameBoard::neighbor_offsets[d][1], expected[d][1]);
  }
}

TEST(BoardTables, AvatarRatios) {
  const float expected[6][2] = {{0.65f, 0.06f}, {0.88f, 0.17f}, {0.88f, 0.84f},
                                {0.33f, 0.94f}, {0.12f, 0.84f}, {0.12f, 0.17f}};
  for (int seat = 0; seat < 6; ++seat) {
    EXPECT_FLOAT_EQ(GameBoard::player_pos_ratios[seat][0], expected[seat][0]);
    EXPECT_FLOAT_EQ(GameBoard::player_pos_ratios[seat][1], expected[seat][1]);
  }
}

// Guards the transcription of the position table: every hole lies within 6 points of the
// lattice the board picture is drawn on.
TEST(BoardTables, HolePositionsFollowTheLattice) {
  for (const Cell& hole : allHoles()) {
    const auto [x, y] = hole;
    // One step in y also shifts the hole left by about half a column. For (8, 8) this gives 380.75
    // and 464.27, close to the table's 382 and 465.
    const float sx = 159.31f + 55.32f * static_cast<float>(x) - 27.64f * static_cast<float>(y);
    const float sy = 53.31f + 51.37f * static_cast<float>(y);
    EXPECT_LE(std::fabs(GameBoard::grid_positions[x][y][0] - sx), 6.0f) << x << "," << y;
    EXPECT_LE(std::fabs(GameBoard::grid_positions[x][y][1] - sy), 6.0f) << x << "," << y;
  }
}

TEST_F(GeometryTest, TablePositions) {
  TestBoard* board = makeBoard();
  struct Case {
    int x, y;
    float sx, sy;
  };
  // The table also has entries for cells that are no holes, such as (0, 0) and (10, 16), and they
  // are returned as they stand. Outside the grid the answer is (0, 0).
  for (const Case c : {Case{8, 8, 382, 465},
                       {0, 5, 20, 313},
                       {4, 0, 380, 59},
                       {12, 16, 380, 871},
                       {16, 16, 704, 736},
                       {10, 16, 291, 825},
                       {0, 0, 127, 54},
                       // Outside the grid: no read beyond the table.
                       {-1, 3, 0, 0},
                       {17, 0, 0, 0},
                       {3, 17, 0, 0},
                       {4, -1, 0, 0}}) {
    EXPECT_EQ(board->getGridPosition(c.x, c.y), (engine::Vec2{c.sx, c.sy})) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace board_test
