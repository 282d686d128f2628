#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/rules/GameSearch.h"
#include "game/rules/Position.h"

// The easy computer player, for a child's first matches: it looks one move ahead, sees only
// the chains of at most two hops, and now and then, as the position decides (never a random
// source), plays its second-best move. It keeps the rule against repeating its own positions.
GameSearch::Choice chooseEasyMove(const Position& position, int seatIndex,
                                  const std::vector<std::uint64_t>& avoid,
                                  FinishRule rule = FinishRule::OwnPieces);
