#pragma once

#include <string>
#include <vector>

// The lab's commands over a board state string: the moves of the seat on turn, the computer's
// choice for it, and the reader's verdict.
int runMoves(const std::vector<std::string>& args, std::string& out, std::string& error);
int runBest(const std::vector<std::string>& args, std::string& out, std::string& error);
int runCheck(const std::vector<std::string>& args, std::string& out, std::string& error);
