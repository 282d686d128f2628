#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/BoardDefs.h"
#include "game/rules/ComputerLevel.h"
#include "game/rules/FinishRule.h"

// Matches between two players A and B from varied openings: computer levels, or the lab's
// sparring partner "textbook" (TextbookPlayer.h). Each opening is two rounds of random moves
// from a seeded generator (here in the lab, never in the game), and is played once with A on
// every seat that the opening gives it: in two-seat matches (seats 0 and 3) A plays seat 0 and
// then seat 3; with more seats A plays one seat, each in turn, and B all the others.
namespace lab {

struct DuelPlayer {
  ComputerLevel level = CL_NORMAL;
  bool textbook = false;

  bool operator==(const DuelPlayer&) const = default;
};

// A level's name, "strong" for hard, or "textbook".
std::optional<DuelPlayer> duelPlayerFromName(const std::string& name);
std::string duelPlayerName(const DuelPlayer& player);

struct DuelSetup {
  DuelPlayer a{CL_HARD, false};
  DuelPlayer b{CL_NORMAL, false};
  int games = 200;    // a multiple of the seat count
  int seatCount = 2;  // 2, 3, 4 or 6
  std::uint32_t seed = 17;
  FinishRule finishRule = FinishRule::OwnPieces;
  // Each match A did not win alone: its number, A's seat, the winner and the last board, on
  // the standard error, to see why.
  bool showLost = false;
};

struct DuelResult {
  int wins = 0;    // A alone finished first
  int losses = 0;  // a B seat alone finished first
  int draws = 0;   // nobody, or several seats at once through the round limit
  // How often a B seat on each seat index finished first alone.
  std::array<int, kSeatCount> bFirstsBySeat{};
  // The rounds in which the sole winners finished, summed.
  long winnerRounds = 0;
  // What each of A's moves cost, in milliseconds of this machine.
  std::vector<double> aMoveMs;
};

// The seat indices that play with this many seats; empty for an unsupported count.
std::vector<int> duelSeats(int seatCount);

DuelResult playDuel(const DuelSetup& setup);

using Opening = std::vector<std::pair<int, int>>;  // piece index, destination
// The opening of a duel: two rounds of random moves for the seats (in increasing seat index),
// from a generator seeded with seed.
Opening openingFor(const std::vector<int>& seats, std::uint32_t seed);

// {"a":"hard","b":"normal","seats":2,"games":200,"wins":W,"losses":L,"draws":D,
// "winnerRound":R,"aMoveMsP50":X,"aMoveMsP99":Y,"aMoveMsMax":Z}, with more seats also
// "bFirstsBySeat":[...] after the draws.
std::string duelLine(const DuelSetup& setup, const DuelResult& result);

}  // namespace lab
