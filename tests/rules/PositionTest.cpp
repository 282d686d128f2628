/*
 * Tests how Position keeps two records in step: the hole of each piece and the status of each grid
 * cell. Adding a piece sets only the first, landing and moving update the cells too, and lifting
 * clears the cells but leaves the holes. The last test sets the two at odds on purpose and expects
 * consistencyFault to say where.
 */
#include <gtest/gtest.h>

#include "game/rules/BoardTables.h"
#include "game/rules/Position.h"
#include "tests/rules/TestPosition.h"

namespace board_test {
namespace {

// Seats 0 and 3 on their home corners, on the board.
Position openingOfTwo() {
  // Pieces are numbered in the order added: 0 to 9 are seat 0, 10 to 19 seat 3, and the next one
  // added is 20.
  Position position;
  for (const int seat : {0, 3}) {
    for (const auto& hole : board_tables::area_grids[seat])
      position.land(position.addPiece(seat, hole[0] * 17 + hole[1]));
  }
  return position;
}

TEST(PositionTest, EmptyPositionHasTheHolesOfTheRowTable) {
  const Position position;
  // The range goes one cell past the 17 by 17 grid on each side, so coordinates outside it are
  // tested too.
  for (int x = -1; x <= 17; ++x) {
    for (int y = -1; y <= 17; ++y) {
      EXPECT_EQ(Position::isHole(x, y), isHoleByRows(x, y)) << x << "," << y;
      EXPECT_EQ(position.statusAt(x, y), isHoleByRows(x, y) ? GRID_EMPTY : GRID_OFF_BOARD)
          << x << "," << y;
    }
  }
  EXPECT_EQ(position.statusOf(-1), GRID_OFF_BOARD);
  EXPECT_EQ(position.statusOf(289), GRID_OFF_BOARD);
  EXPECT_EQ(position.consistencyFault(), "");
}

TEST(PositionTest, PiecesWaitOffTheBoardUntilTheyLand) {
  Position position;
  const int piece = position.addPiece(2, 8 * 17 + 8);
  ASSERT_EQ(piece, 0);
  EXPECT_FALSE(position.piece(piece).onBoard);
  EXPECT_EQ(position.statusAt(8, 8), GRID_EMPTY);
  // The lookup goes by the piece's own hole, so it finds a piece that has not landed.
  EXPECT_EQ(position.pieceIndexOn(8 * 17 + 8), 0);
  position.land(piece);
  EXPECT_EQ(position.statusAt(8, 8), 2);
  position.liftAll();
  EXPECT_EQ(position.statusAt(8, 8), GRID_EMPTY);
  EXPECT_EQ(position.piece(piece).hole, 8 * 17 + 8);
  EXPECT_FALSE(position.piece(piece).onBoard);
}

TEST(PositionTest, RefusesPiecesThatCannotStand) {
  Position position;
  EXPECT_EQ(position.addPiece(6, 8 * 17 + 8), -1);
  EXPECT_EQ(position.addPiece(-1, 8 * 17 + 8), -1);
  EXPECT_EQ(position.addPiece(0, 0), -1);
  EXPECT_EQ(position.addPiece(0, 289), -1);
  EXPECT_EQ(position.pieceCount(), 0);
  Position full = openingOfTwo();
  // All forty name one hole, so they count only if addPiece accepts a hole already taken.
  for (int i = 0; i < 40; ++i)
    full.addPiece(1, 8 * 17 + 8);
  EXPECT_EQ(full.pieceCount(), Position::kMaxPieces);
}

TEST(PositionTest, MoveEmptiesTheOriginAndFillsTheDestination) {
  Position position = openingOfTwo();
  // The piece on (7, 3) steps to (8, 4).
  const int piece = position.pieceIndexOn(7 * 17 + 3);
  position.movePiece(piece, 8 * 17 + 4);
  EXPECT_EQ(position.statusAt(7, 3), GRID_EMPTY);
  EXPECT_EQ(position.statusAt(8, 4), 0);
  EXPECT_EQ(position.piece(piece).hole, 8 * 17 + 4);
  EXPECT_EQ(position.consistencyFault(), "");
}

TEST(PositionTest, ConsistencyCheckNamesEachFault) {
  EXPECT_EQ(openingOfTwo().consistencyFault(), "");
  struct Case {
    const char* what;
    Position position;
    const char* fault;
  };
  Position nine;
  for (int k = 0; k < 9; ++k)
    nine.land(nine.addPiece(
        0, board_tables::area_grids[0][k][0] * 17 + board_tables::area_grids[0][k][1]));
  Position shared = openingOfTwo();
  // Only the piece's record changes: piece 1 joins piece 0 on hole 68, which is 4 * 17 + 0.
  shared.setPieceHole(1, shared.piece(0).hole);
  // Seat 1 also has too few pieces here, but the expected text is the status fault, so that one
  // must be reported first.
  Position stray = openingOfTwo();
  stray.land(stray.addPiece(1, 8 * 17 + 8));
  stray.setPieceHole(20, 8 * 17 + 9);  // the status stays on (8, 8)
  Position lifted = openingOfTwo();
  lifted.liftAll();
  const Case cases[] = {
      {"nine pieces", nine, "seat 0 has 9 pieces"},
      {"two on a hole", shared, "two pieces on hole 68"},
      {"status without a piece", stray, "piece 20 of seat 1 on hole 145 of status -1"},
      {"all lifted", lifted, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.position.consistencyFault(), c.fault) << c.what;
}

}  // namespace
}  // namespace board_test
