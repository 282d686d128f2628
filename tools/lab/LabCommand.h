#pragma once

#include <string>
#include <vector>

// One command of the lab. It writes its one line of output to `out` and returns 0, or writes a
// one-line reason to `error` and returns 2.
struct LabCommand {
  const char* name;
  const char* usage;
  int (*run)(const std::vector<std::string>& args, std::string& out, std::string& error);
};

// The commands, in the order the usage lists them (LabCommands.cpp).
const std::vector<LabCommand>& labCommands();
