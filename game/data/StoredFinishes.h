#pragma once

#include <string>

#include "game/rules/Match.h"

// The places and rounds of a stored match's finished seats. The board state string has no room
// for them, so they are stored beside it: "seat:place:round" for each finished seat, by place,
// joined by commas ("3:1:40,0:2:55"); empty when no seat has finished.
std::string writeStoredFinishes(const MatchTurns& turns);

// Gives the finished seats of a match read from its board state string their stored places and
// rounds, when the text agrees with the match: every seat its position shows finished and, under
// the rule against spoiling, seats with a piece in their target corner, whose home seat plays,
// that finished against pieces that have since left (the position no longer shows it); places
// 1..n each once, rounds from 1 to the match's round that do not fall as the places rise. False,
// and the match unchanged, otherwise.
bool applyStoredFinishes(const std::string& text, Match& match);
