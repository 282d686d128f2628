// zelmo-lab: the rules from the command line, one line of output per run, for other programs
// to compare. Errors are one line on standard error with exit status 2.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "tools/lab/LabCommand.h"

namespace {

// Arguments are ASCII (seat lists, board strings): any other byte of one quoted in an error is
// written as \xNN, so that it cannot act on the terminal.
std::string shown(const std::string& text) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out += "\\x";
      out += digits[byte >> 4];
      out += digits[byte & 15];
    }
  }
  return out;
}

int usage(const std::string& problem) {
  std::string commands;
  for (const LabCommand& command : labCommands())
    commands += (commands.empty() ? "" : " | ") + std::string(command.usage);
  std::fprintf(stderr, "zelmo-lab: %s (usage: zelmo-lab %s)\n", shown(problem).c_str(),
               commands.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The game's log lines would mix with the output.
  engine::Log::setSink([](engine::LogPriority, std::string_view, std::string_view) {});
  if (argc < 2)
    return usage("no command");
  const std::string name = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (const LabCommand& command : labCommands()) {
    if (name != command.name)
      continue;
    std::string out;
    std::string error;
    const int status = command.run(args, out, error);
    if (!out.empty())
      std::printf("%s\n", out.c_str());
    if (!error.empty())
      std::fprintf(stderr, "zelmo-lab %s: %s\n", command.name, shown(error).c_str());
    return status;
  }
  return usage("unknown command \"" + name + "\"");
}
