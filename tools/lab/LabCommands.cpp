/*
 * Holds the table that ties each command word to its usage text and to the function that runs it;
 * main searches it by name and joins its usage texts.
 */
#include "tools/lab/DuelCommand.h"
#include "tools/lab/LabCommand.h"
#include "tools/lab/PlayCommands.h"
#include "tools/lab/RulesCommands.h"

const std::vector<LabCommand>& labCommands() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<LabCommand> commands = {
      {"moves", "moves STATE", runMoves},
      {"best", "best STATE [--level L]", runBest},
      {"check", "check STATE", runCheck},
      {"play", "play SEATS [--board] [--rule anti-spoil]", runPlay},
      {"signature", "signature", runSignature},
      {"duel",
       "duel A B [--games N] [--seats 2|3|4|6] [--seed S] [--rule anti-spoil] [--show-lost]",
       runDuel},
  };
  return commands;
}
