/*
 * Checks the arguments of the play and signature commands and passes the work to MatchRunner.
 */
#include "tools/lab/PlayCommands.h"

#include "tools/lab/MatchRunner.h"

int runPlay(const std::vector<std::string>& args, std::string& out, std::string& error) {
  bool onBoard = false;
  // Points into args, and null means that no list has been seen yet, which is how a second one is
  // noticed.
  const std::string* seatText = nullptr;
  for (const std::string& arg : args) {
    if (arg == "--board") {
      onBoard = true;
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
  // parseSeatList has already written the reason to error when it returns nothing.
  const std::optional<std::vector<int>> seats = lab::parseSeatList(*seatText, error);
  if (!seats)
    return 2;
  out = resultLine(onBoard ? lab::playOnBoard(*seats) : lab::playLogic(*seats));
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
