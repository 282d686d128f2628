#pragma once

#include <string>

// The text of a key of the match's strings; the English text until the game's text
// service exists.
std::string matchText(const std::string& key);
