#pragma once

#include <array>

#include "game/rules/BoardDefs.h"

// Who plays a new match: the player type of each seat, by seat index (PT_NONE for an empty
// seat). The seat list is the seats that play, in increasing seat index.
struct MatchSetup {
  std::array<int, kSeatCount> seatTypes{};

  bool operator==(const MatchSetup&) const = default;
};
