/*
 * Turns the words of a duel command line into a DuelSetup, plays it with playDuel and puts the
 * line from duelLine into `out`. Options and player names may be mixed in any order: the loop only
 * gathers them, and the checks that depend on several arguments come after it. A refusal returns 2
 * with one reason in `error`, before any match has begun.
 */
#include "tools/lab/DuelCommand.h"

#include <cstdint>
#include <optional>

#include "tools/lab/Duel.h"

namespace {

constexpr long kMostGames = 100'000;

// A whole decimal number from 1 to `most`.
std::optional<long> positiveNumber(const std::string& text, long most) {
  // Ten characters are enough for 4294967295, the largest limit passed in. Leading zeros count
  // towards the ten.
  if (text.empty() || text.size() > 10)
    return std::nullopt;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > most)
    return std::nullopt;
  return value;
}

}  // namespace

int runDuel(const std::vector<std::string>& args, std::string& out, std::string& error) {
  lab::DuelSetup setup;
  std::vector<lab::DuelPlayer> players;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--games" || arg == "--seats" || arg == "--seed") {
      // Beyond these a duel runs for days (games), or the value cannot be meant.
      const long most = arg == "--games" ? kMostGames : arg == "--seats" ? 6L : 4'294'967'295L;
      const std::optional<long> value =
          i + 1 < args.size() ? positiveNumber(args[i + 1], most) : std::nullopt;
      if (!value) {
        error = arg + " needs a whole number from 1 to " + std::to_string(most);
        return 2;
      }
      // Steps over the value, which would otherwise be read as a player name in the next round.
      ++i;
      if (arg == "--games")
        setup.games = static_cast<int>(*value);
      else if (arg == "--seats")
        setup.seatCount = static_cast<int>(*value);
      else
        setup.seed = static_cast<std::uint32_t>(*value);
    } else if (arg == "--rule") {
      if (i + 1 >= args.size() || args[i + 1] != "anti-spoil") {
        error = "--rule takes anti-spoil";
        return 2;
      }
      setup.finishRule = FinishRule::AntiSpoil;
      ++i;
    } else if (arg == "--show-lost") {
      setup.showLost = true;
    } else if (!arg.empty() && arg[0] == '-') {
      error = "unknown option " + arg;
      return 2;
    } else if (const std::optional<lab::DuelPlayer> player = lab::duelPlayerFromName(arg)) {
      players.push_back(*player);
    } else {
      error = "unknown level \"" + arg + "\" (easy, normal, hard, expert or textbook)";
      return 2;
    }
  }
  if (players.size() != 2) {
    error = "two levels, e.g. hard normal";
    return 2;
  }
  // The range check above lets 1 and 5 through; they are refused here, where duelSeats has no
  // seats for them.
  if (lab::duelSeats(setup.seatCount).empty()) {
    error = "--seats is 2, 3, 4 or 6";
    return 2;
  }
  if ((players[0].textbook || players[1].textbook) && setup.seatCount != 2) {
    error = "textbook plays two-seat matches only";
    return 2;
  }
  // The default of 200 games suits 2 or 4 seats only: 200 % 3 and 200 % 6 are both 2, so with 3 or
  // 6 seats --games has to be given.
  if (setup.games % setup.seatCount != 0) {
    error = "--games must be a multiple of " + std::to_string(setup.seatCount) +
            ": each opening is played with A on every seat";
    return 2;
  }
  // The order on the command line decides the roles: the first name is A, whose wins and losses
  // are counted.
  setup.a = players[0];
  setup.b = players[1];
  out = lab::duelLine(setup, lab::playDuel(setup));
  return 0;
}
