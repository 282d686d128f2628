#pragma once

#include <string>
#include <vector>

// zelmo-lab duel A B [--games N] [--seats 2|6] [--seed S]: matches between two computer levels.
int runDuel(const std::vector<std::string>& args, std::string& out, std::string& error);
