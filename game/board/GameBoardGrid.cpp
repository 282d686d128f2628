/*
 * Converts between cells, grid indices and points on the board picture, and creates the hole
 * nodes. Cell states are read from the match, so no second copy is kept here.
 */
#include "game/board/GameBoard.h"

// An index counts down a whole column of y before x advances: with 17 cells a side, index 40 gives
// x 2 and y 6.
void GameBoard::convertGridIndexToXY(int index, int& x, int& y) {
  x = index / kGridSize;
  y = index % kGridSize;
}

bool GameBoard::isGridOnBoard(int x, int y) const {
  return getGridStatus(x, y) != GRID_OFF_BOARD;
}

int GameBoard::getGridStatus(int x, int y) const {
  return match->position().statusAt(x, y);
}

engine::Vec2 GameBoard::getGridPosition(int x, int y) const {
  if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize)
    return {0, 0};
  return {grid_positions[x][y][0], grid_positions[x][y][1]};
}

// The pieces keep their holes but are off the board until the next deal.
void GameBoard::resetBoardGridStatus() {
  // The match has to change first, since showPieceHoles() copies its state to the nodes.
  match->liftAll();
  showPieceHoles();
}

void GameBoard::initBoardGrid() {
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      if (!Position::isHole(x, y))
        continue;
      BoardGrid* grid = BoardGrid::create();
      if (!grid)
        continue;
      grid->setPosition(getGridPosition(x, y));
      boardSprite->addChild(grid, 0);
      // Keyed by grid index, so a hole's node can be found from its cell; cells that are not holes
      // have no entry.
      gridNodes.insert(convertGridXYToIndex(x, y), grid);
    }
  }
}
