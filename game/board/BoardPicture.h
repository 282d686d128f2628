#pragma once

#include "game/rules/BoardDefs.h"

// Where the board picture draws the holes and the seats. GameBoard exposes these tables under
// the same names.
namespace board_tables {

// Each seat's avatar place as fractions (fx, fy) of the board picture's size.
inline constexpr float player_pos_ratios[kSeatCount][2] = {
    {0.65f, 0.06f}, {0.88f, 0.17f}, {0.88f, 0.84f}, {0.33f, 0.94f}, {0.12f, 0.84f}, {0.12f, 0.17f},
};

// Position (x, y) of every cell on the board picture, indexed [grid x][grid y]. Cells off the
// star hold points around its edge so that a touch outside the star finds an off-board cell.
extern const float grid_positions[kGridSize][kGridSize][2];

}  // namespace board_tables
