#include "game/board/SeatStyle.h"

#include "game/board/BoardDefs.h"

namespace {

constexpr SeatStyle kSeatStyles[kSeatCount] = {
    {"red", "marble_red.png", "player_red.png", "computer_red.png", "arrow_red.png",
     "track_red.png"},
    {"yellow", "marble_yellow.png", "player_yellow.png", "computer_yellow.png", "arrow_yellow.png",
     "track_yellow.png"},
    {"orange", "marble_orange.png", "player_orange.png", "computer_orange.png", "arrow_orange.png",
     "track_orange.png"},
    {"green", "marble_green.png", "player_green.png", "computer_green.png", "arrow_green.png",
     "track_green.png"},
    {"purple", "marble_purple.png", "player_purple.png", "computer_purple.png", "arrow_purple.png",
     "track_purple.png"},
    {"blue", "marble_blue.png", "player_blue.png", "computer_blue.png", "arrow_blue.png",
     "track_blue.png"},
};

}  // namespace

const SeatStyle& seatStyle(int seatIndex) {
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return kSeatStyles[0];
  return kSeatStyles[seatIndex];
}

const char* avatarFrameName(int seatIndex, int playerType) {
  if (playerType == PT_COMPUTER)
    return seatStyle(seatIndex).computerAvatar;
  if (playerType == PT_HUMAN)
    return seatStyle(seatIndex).humanAvatar;
  return "player_none.png";
}
