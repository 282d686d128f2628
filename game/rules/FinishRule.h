#pragma once

#include <bitset>
#include <cstdint>

#include "game/rules/BoardDefs.h"

class Position;

// When a seat has finished. The old rule asks for its own pieces in all ten holes of its target
// corner. Against spoiling, where a player parks a piece at home for good so that the rival can
// never fill its target, the second rule also counts a hole held by a piece of the corner's home
// seat that has never left home, as long as every hole is taken and one at least holds the
// seat's own piece (at the start every corner is full of its own seat's pieces).
enum class FinishRule : std::int32_t {
  OwnPieces = 0,
  AntiSpoil = 1,
};

// Cells whose piece stands in its own home corner and has never left it.
using HomeStayers = std::bitset<kGridCellCount>;

// The seat whose home corner holds the cell, or -1.
int homeCornerOf(int cell);

// Whether the seat has finished under the rule, from the pieces of the position (on the board or
// waiting for the deal, so it reads a stored match before its deal too).
bool hasSeatFinished(const Position& position, int seatIndex, FinishRule rule);
// The same from a grid status array, for searches that move pieces on their own arrays:
// `stayers` marks the cells of pieces that have never left home (ignored by the old rule).
bool hasSeatFinished(const std::int32_t* status, int seatIndex, FinishRule rule,
                     const HomeStayers& stayers);
// The cells of the position's pieces that have never left their home corner.
HomeStayers homeStayers(const Position& position);
