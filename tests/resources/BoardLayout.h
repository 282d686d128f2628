#pragma once

#include <vector>

#include "game/board/BoardPicture.h"

namespace resource_checks {

struct HolePosition {
  int gridX;
  int gridY;
  float x;  // in the board picture's points, origin at its bottom-left corner
  float y;
};

// The 121 holes of the board and where the game draws them.
// The 121 cells that are holes of the star.
inline constexpr int kHoleCells[121][2] = {
    {0, 4},   {1, 4},   {1, 5},   {2, 4},   {2, 5},   {2, 6},   {3, 4},   {3, 5},   {3, 6},
    {3, 7},   {4, 0},   {4, 1},   {4, 2},   {4, 3},   {4, 4},   {4, 5},   {4, 6},   {4, 7},
    {4, 8},   {4, 9},   {4, 10},  {4, 11},  {4, 12},  {5, 1},   {5, 2},   {5, 3},   {5, 4},
    {5, 5},   {5, 6},   {5, 7},   {5, 8},   {5, 9},   {5, 10},  {5, 11},  {5, 12},  {6, 2},
    {6, 3},   {6, 4},   {6, 5},   {6, 6},   {6, 7},   {6, 8},   {6, 9},   {6, 10},  {6, 11},
    {6, 12},  {7, 3},   {7, 4},   {7, 5},   {7, 6},   {7, 7},   {7, 8},   {7, 9},   {7, 10},
    {7, 11},  {7, 12},  {8, 4},   {8, 5},   {8, 6},   {8, 7},   {8, 8},   {8, 9},   {8, 10},
    {8, 11},  {8, 12},  {9, 4},   {9, 5},   {9, 6},   {9, 7},   {9, 8},   {9, 9},   {9, 10},
    {9, 11},  {9, 12},  {9, 13},  {10, 4},  {10, 5},  {10, 6},  {10, 7},  {10, 8},  {10, 9},
    {10, 10}, {10, 11}, {10, 12}, {10, 13}, {10, 14}, {11, 4},  {11, 5},  {11, 6},  {11, 7},
    {11, 8},  {11, 9},  {11, 10}, {11, 11}, {11, 12}, {11, 13}, {11, 14}, {11, 15}, {12, 4},
    {12, 5},  {12, 6},  {12, 7},  {12, 8},  {12, 9},  {12, 10}, {12, 11}, {12, 12}, {12, 13},
    {12, 14}, {12, 15}, {12, 16}, {13, 9},  {13, 10}, {13, 11}, {13, 12}, {14, 10}, {14, 11},
    {14, 12}, {15, 11}, {15, 12}, {16, 12},
};

// Where the game draws each hole, taken from the game's own table so that the picture and the
// table cannot drift apart unnoticed.
inline std::vector<HolePosition> holePositions() {
  std::vector<HolePosition> holes;
  for (const auto& cell : kHoleCells) {
    const float* p = board_tables::grid_positions[cell[0]][cell[1]];
    holes.push_back({cell[0], cell[1], p[0], p[1]});
  }
  return holes;
}

inline constexpr const auto& kBoardAvatarRatios = board_tables::player_pos_ratios;

// Three mutually neighbouring holes inside each seat's home corner; their middle shows the corner's
// tint.
inline constexpr int kCornerTriangles[6][3][2] = {
    {{4, 1}, {4, 2}, {5, 2}},       {{11, 4}, {11, 5}, {12, 5}}, {{14, 11}, {15, 11}, {15, 12}},
    {{11, 14}, {11, 15}, {12, 15}}, {{4, 10}, {4, 11}, {5, 11}}, {{1, 4}, {2, 4}, {2, 5}},
};

}  // namespace resource_checks
