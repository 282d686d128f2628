#pragma once

#include <cstdint>

#include "game/rules/BoardDefs.h"

// The fixed tables of the rules: neighbours and corners. GameBoard exposes them under the
// same names.
namespace board_tables {

// The six neighbour offsets (dx, dy); also the order in which the move search tries directions.
inline constexpr std::int32_t neighbor_offsets[6][2] = {
    {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1},
};

// The ten holes of each corner area, tip first, then the rows of two, three and four.
inline constexpr std::int32_t area_grids[kSeatCount][kAreaHoleCount][2] = {
    {{4, 0}, {4, 1}, {5, 1}, {4, 2}, {5, 2}, {6, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3}},
    {{12, 4}, {11, 4}, {12, 5}, {10, 4}, {11, 5}, {12, 6}, {9, 4}, {10, 5}, {11, 6}, {12, 7}},
    {{16, 12},
     {15, 11},
     {15, 12},
     {14, 10},
     {14, 11},
     {14, 12},
     {13, 9},
     {13, 10},
     {13, 11},
     {13, 12}},
    {{12, 16},
     {11, 15},
     {12, 15},
     {10, 14},
     {11, 14},
     {12, 14},
     {9, 13},
     {10, 13},
     {11, 13},
     {12, 13}},
    {{4, 12}, {4, 11}, {5, 12}, {4, 10}, {5, 11}, {6, 12}, {4, 9}, {5, 10}, {6, 11}, {7, 12}},
    {{0, 4}, {1, 4}, {1, 5}, {2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 5}, {3, 6}, {3, 7}},
};

}  // namespace board_tables
