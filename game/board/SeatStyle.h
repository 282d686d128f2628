#pragma once

#include "engine/core/Color.h"

// The sprite-sheet frames that draw one seat's colour.
struct SeatStyle {
  const char* colour;
  const char* piece;
  const char* humanAvatar;
  const char* computerAvatar;
  const char* trackArrow;
  const char* trackEnd;
};

// The style of seat 0..5; an index outside that range gets seat 0's style.
const SeatStyle& seatStyle(int seatIndex);

// The avatar frame for a seat and player type; "player_none.png" for a type that is neither
// computer nor human.
const char* avatarFrameName(int seatIndex, int playerType);

// The seat's colour (the marbles' body colour), for tinting white marks and for texts; seat 0's
// for an index outside 0..5.
engine::Rgb seatTint(int seatIndex);
