#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/rules/BoardDefs.h"
#include "game/rules/ComputerLevel.h"

// Matches between two computer levels A and B from varied openings. Each opening is two rounds
// of random moves from a seeded generator (here in the lab, never in the game), and is played
// once with A on every seat that the opening gives it: in two-seat matches (seats 0 and 3) A
// plays seat 0 and then seat 3; in six-seat matches A plays one seat, each of the six in turn,
// and B the other five.
namespace lab {

struct DuelSetup {
  ComputerLevel a = CL_HARD;
  ComputerLevel b = CL_NORMAL;
  int games = 200;    // a multiple of the seat count
  int seatCount = 2;  // 2 or 6
  std::uint32_t seed = 17;
};

struct DuelResult {
  int wins = 0;    // A alone finished first
  int losses = 0;  // a B seat alone finished first
  int draws = 0;   // nobody, or several seats at once through the round limit
  // How often a B seat on each seat index finished first alone.
  std::array<int, kSeatCount> bFirstsBySeat{};
};

DuelResult playDuel(const DuelSetup& setup);

// {"a":"strong","b":"normal","seats":2,"games":200,"wins":W,"losses":L,"draws":D}, and for
// six seats also "bFirstsBySeat":[...].
std::string duelLine(const DuelSetup& setup, const DuelResult& result);

}  // namespace lab
