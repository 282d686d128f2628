#pragma once

#include <string>
#include <vector>

// The lab's simulated matches: one all-computer match of the given seats, played by the rules
// alone or (--board) by the real board node, by the old finishing rule unless --rule anti-spoil
// is given; and the bench signature over every seat set.
int runPlay(const std::vector<std::string>& args, std::string& out, std::string& error);
int runSignature(const std::vector<std::string>& args, std::string& out, std::string& error);
