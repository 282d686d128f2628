#pragma once

#include <string>
#include <vector>

// zelmo-lab duel A B [--games N] [--seats 2|3|4|6] [--seed S] [--rule anti-spoil] [--show-lost]:
// matches between two computer levels.
int runDuel(const std::vector<std::string>& args, std::string& out, std::string& error);
