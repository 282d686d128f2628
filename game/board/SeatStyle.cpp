/*
 * Turns a seat index, and for avatars a player type, into the art that shows it. Two constant
 * tables are indexed by seat, one of frame names and one of tints, and avatarFrameName chooses
 * between two columns of the first. The tables are never modified, so a reference from seatStyle
 * stays valid for the whole run.
 */
#include "game/board/SeatStyle.h"

#include "game/rules/BoardDefs.h"
#include "game/services/ResourceNames.h"

namespace {

// The initializers are positional and each field is a const char*, so reordering SeatStyle's
// fields without reordering these rows would still compile and swap the art.
constexpr SeatStyle kSeatStyles[kSeatCount] = {
    {res::kSeatColours[0], res::frame::kMarble[0], res::frame::kHumanAvatar[0],
     res::frame::kComputerAvatar[0], res::frame::kTrackArrow[0], res::frame::kTrackEnd[0]},
    {res::kSeatColours[1], res::frame::kMarble[1], res::frame::kHumanAvatar[1],
     res::frame::kComputerAvatar[1], res::frame::kTrackArrow[1], res::frame::kTrackEnd[1]},
    {res::kSeatColours[2], res::frame::kMarble[2], res::frame::kHumanAvatar[2],
     res::frame::kComputerAvatar[2], res::frame::kTrackArrow[2], res::frame::kTrackEnd[2]},
    {res::kSeatColours[3], res::frame::kMarble[3], res::frame::kHumanAvatar[3],
     res::frame::kComputerAvatar[3], res::frame::kTrackArrow[3], res::frame::kTrackEnd[3]},
    {res::kSeatColours[4], res::frame::kMarble[4], res::frame::kHumanAvatar[4],
     res::frame::kComputerAvatar[4], res::frame::kTrackArrow[4], res::frame::kTrackEnd[4]},
    {res::kSeatColours[5], res::frame::kMarble[5], res::frame::kHumanAvatar[5],
     res::frame::kComputerAvatar[5], res::frame::kTrackArrow[5], res::frame::kTrackEnd[5]},
};

// The seats' colours of the art (art/zelmoart/svgkit.py).
constexpr engine::Rgb kSeatTints[kSeatCount] = {
    {0xef, 0x41, 0x39}, {0xff, 0xcc, 0x1a}, {0xff, 0x74, 0x17},
    {0x38, 0xb4, 0x3a}, {0x9d, 0x52, 0xee}, {0x28, 0x90, 0xf4},
};

}  // namespace

engine::Rgb seatTint(int seatIndex) {
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return kSeatTints[0];
  return kSeatTints[seatIndex];
}

const SeatStyle& seatStyle(int seatIndex) {
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return kSeatStyles[0];
  return kSeatStyles[seatIndex];
}

const char* avatarFrameName(int seatIndex, int playerType) {
  // The index is left for seatStyle to check: seat 9 with PT_COMPUTER gives seat 0's computer
  // avatar.
  if (playerType == PT_COMPUTER)
    return seatStyle(seatIndex).computerAvatar;
  if (playerType == PT_HUMAN)
    return seatStyle(seatIndex).humanAvatar;
  return res::frame::kPlayerNone;
}
