#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "game/rules/Match.h"

// A sparring partner for the levels, built the way a textbook would build one and apart from
// the game's own search: iterative-deepening alpha-beta (negamax, no table) over both seats'
// moves, ordered by steps gained, rating each seat by the walk steps of its pieces to its
// target tip, a charge for a piece left far behind and a charge for walling in a rival's piece
// in its own target corner. It never makes one of its own earlier positions of the match
// again. Two seats only. Returns the piece index and the destination, or nothing.
namespace lab {

inline constexpr std::int64_t kTextbookNodes = 40'000;

std::optional<std::pair<int, int>> textbookMove(const Match& match,
                                                std::int64_t nodes = kTextbookNodes);

}  // namespace lab
