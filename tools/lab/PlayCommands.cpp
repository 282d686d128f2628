/*
 * Reads the words of the play command, picks one of the two match runners and writes its result
 * line; the signature command writes the bench hash as a decimal number. Bad input returns 2 with
 * a reason in `error` before a match is played.
 */
#include "tools/lab/PlayCommands.h"

#include "tools/lab/MatchRunner.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

int runPlay(const std::vector<std::string>& args, std::string& out, std::string& error) {
  bool onBoard = false;
  FinishRule rule = FinishRule::OwnPieces;
  const std::string* seatText = nullptr;
  std::optional<std::uint32_t> seed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--board") {
      onBoard = true;
    } else if (arg == "--rule") {
      if (i + 1 >= args.size() || args[i + 1] != "anti-spoil") {
        error = "--rule takes anti-spoil";
        return 2;
      }
      rule = FinishRule::AntiSpoil;
      ++i;
    } else if (arg == "--seed") {
      const std::string* value = i + 1 < args.size() ? &args[i + 1] : nullptr;
      char* end = nullptr;
      // strtoull would take "-1" and wrap it to a huge number, so a leading minus is kept from it.
      // In that case, and for an empty or overlong value, end stays null and the comparison below
      // refuses it; "12x" fails there because end stops at the x.
      const unsigned long long number =
          value && !value->empty() && value->size() <= 10 && (*value)[0] != '-'
              ? std::strtoull(value->c_str(), &end, 10)
              : 0;
      if (!value || end != value->c_str() + value->size() || number > 4'294'967'295ULL) {
        error = "--seed needs a whole number from 0 to 4294967295";
        return 2;
      }
      seed = static_cast<std::uint32_t>(number);
      ++i;
    } else if (!arg.empty() && arg[0] == '-') {
      error = "unknown option " + arg;
      return 2;
    } else if (seatText) {
      error = "one seat list only";
      return 2;
    } else {
      seatText = &arg;
    }
  }
  if (!seatText) {
    error = "no seat list, e.g. 0,3";
    return 2;
  }
  const std::optional<std::vector<int>> seats = lab::parseSeatList(*seatText, error);
  if (!seats)
    return 2;
  // Only playLogic takes a seed, so the pair is refused rather than the seed being dropped
  // silently.
  if (onBoard && seed) {
    error = "--seed plays the rules alone; it goes without --board";
    return 2;
  }
  out = resultLine(onBoard ? lab::playOnBoard(*seats, rule) : lab::playLogic(*seats, rule, seed));
  return 0;
}

int runSignature(const std::vector<std::string>& args, std::string& out, std::string& error) {
  if (!args.empty()) {
    error = "no arguments";
    return 2;
  }
  out = std::to_string(lab::benchSignature());
  return 0;
}
