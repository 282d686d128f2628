#pragma once

#include <array>

#include "game/rules/BoardDefs.h"
#include "game/rules/FinishRule.h"

// Who plays a new match: the player type of each seat, by seat index (PT_NONE for an empty
// seat). The seat list is the seats that play, in increasing seat index.
struct MatchSetup {
  std::array<int, kSeatCount> seatTypes{};
  // The old rule unless the setup asks for the anti-spoiling one.
  FinishRule finishRule = FinishRule::OwnPieces;

  bool operator==(const MatchSetup&) const = default;
};
