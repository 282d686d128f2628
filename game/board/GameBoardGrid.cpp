#include "game/board/GameBoard.h"

void GameBoard::convertGridIndexToXY(int index, int& x, int& y) {
  x = index / kGridSize;
  y = index % kGridSize;
}

bool GameBoard::isGridOnBoard(int x, int y) const {
  return getGridStatus(x, y) != GRID_OFF_BOARD;
}

int GameBoard::getGridStatus(int x, int y) const {
  if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize)
    return GRID_OFF_BOARD;
  return gridStatus[x][y];
}

engine::Vec2 GameBoard::getGridPosition(int x, int y) const {
  if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize)
    return {0, 0};
  return {grid_positions[x][y][0], grid_positions[x][y][1]};
}

void GameBoard::resetBoardGridStatus() {
  for (auto& column : gridStatus)
    for (std::int32_t& cell : column)
      cell = GRID_OFF_BOARD;
  // The central hexagon, column by column.
  static constexpr int kHexagonRows[9][2] = {{4, 8},  {4, 9},  {4, 10}, {4, 11}, {4, 12},
                                             {5, 12}, {6, 12}, {7, 12}, {8, 12}};
  for (int x = 4; x <= 12; ++x) {
    for (int y = kHexagonRows[x - 4][0]; y <= kHexagonRows[x - 4][1]; ++y)
      gridStatus[x][y] = GRID_EMPTY;
  }
  for (const auto& area : area_grids)
    for (const auto& hole : area)
      gridStatus[hole[0]][hole[1]] = GRID_EMPTY;
}

void GameBoard::initBoardGrid() {
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      if (gridStatus[x][y] == GRID_OFF_BOARD)
        continue;
      BoardGrid* grid = BoardGrid::create();
      if (!grid)
        continue;
      grid->setPosition(getGridPosition(x, y));
      boardSprite->addChild(grid, 0);
      gridNodes.insert(convertGridXYToIndex(x, y), grid);
    }
  }
}
