#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/FinishRule.h"
#include "game/rules/MatchResult.h"

// All-computer matches for the lab and the tests: the same match played by the rules alone
// or by the real board node with its deal and animations, stepped in frames of 0.02 s.
namespace lab {

// Seat indices from a comma list such as "0,2,3": each 0..5, none twice, at least one. The
// seat list is in increasing seat index, as the game builds it. On a bad list: nothing, and
// `error` says why.
std::optional<std::vector<int>> parseSeatList(const std::string& text, std::string& error);

// The old finishing rule unless `rule` asks for another. With a seed, the match opens with the
// duel's random opening of that seed (openingFor), so that seeds give distinct matches.
MatchResult playLogic(const std::vector<int>& seats, FinishRule rule = FinishRule::OwnPieces,
                      std::optional<std::uint32_t> seed = std::nullopt);
// Needs no display and changes no stored settings: it keeps its own settings store in a
// temporary folder and starts from a fresh stage and fresh data holders.
MatchResult playOnBoard(const std::vector<int>& seats, FinishRule rule = FinishRule::OwnPieces);

// Every seat set of two to six seats, in increasing bit order of the set.
std::vector<std::vector<int>> allSeatSets();
// A hash (64-bit FNV-1a) over the result lines of every all-computer seat set, so that any
// change in how the computer plays shows at once.
std::uint64_t benchSignature();

}  // namespace lab
