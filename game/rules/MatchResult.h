#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/TurnCycle.h"

// How a settled match ended, in seat-list order.
struct MatchResult {
  struct Place {
    int seatIndex;
    int place;
    int round;
    bool operator==(const Place&) const = default;
  };

  bool roundLimit = false;  // the round limit ranked the seats still playing
  int step = 0;             // the round count when the match was settled
  std::vector<Place> places;

  bool operator==(const MatchResult&) const = default;
};

// The result of a match from its seats and its last position: the round limit ended it when
// some seat has not filled its target corner.
MatchResult describeResult(const MatchTurns& turns, const std::int32_t* status);

// One line of JSON:
// {"result":"all finished"|"round limit","step":N,"places":[[SEAT,PLACE,ROUND],...]}
std::string resultLine(const MatchResult& result);
