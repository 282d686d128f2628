#pragma once

#include <cstdint>

// Grid size: 17 x 17 cells, grid index x * 17 + y.
inline constexpr int kGridSize = 17;
inline constexpr int kGridCellCount = kGridSize * kGridSize;
inline constexpr int kHoleCount = 121;
inline constexpr int kSeatCount = 6;
inline constexpr int kAreaHoleCount = 10;

// The grid index of cell (x, y).
constexpr int holeIndex(int x, int y) {
  return x * kGridSize + y;
}

// The seat whose home corner is the seat's target: the opposite one.
constexpr int targetSeat(int seatIndex) {
  return (seatIndex + 3) % kSeatCount;
}

// Hole status values of the grid status array; 0..5 is the seat of the piece in the hole.
enum : std::int32_t {
  GRID_OFF_BOARD = -2,
  GRID_EMPTY = -1,
};

// Player types are plain integers.
enum : std::int32_t {
  PT_NONE = 0,
  PT_COMPUTER = 1,
  PT_HUMAN = 2,
};

enum PlayerState : std::int32_t {
  PS_WAIT_MOVE = 0,
  PS_MOVING = 1,
  PS_MOVE_DONE = 2,
};

enum MoveDir : std::int32_t {
  MD_NONE = 0,
  MD_RIGHT = 1,
  MD_UP_RIGHT = 2,
  MD_UP_LEFT = 3,
  MD_LEFT = 4,
  MD_DOWN_LEFT = 5,
  MD_DOWN_RIGHT = 6,
};

enum GameState : std::int32_t {
  GS_WAIT_DEAL = -1,
  GS_DEALING = 0,
  GS_PLAYING = 1,
  GS_GAME_OVER = 2,
  GS_SHOW_RESULT = 3,
};

// Direction of the hop or step from (x, y) to the next path node (nx, ny).
constexpr MoveDir moveDirBetween(int x, int y, int nx, int ny) {
  if (ny == y) {
    if (nx > x)
      return MD_RIGHT;
    if (nx < x)
      return MD_LEFT;
    return MD_NONE;
  }
  if (nx == x)
    return ny > y ? MD_UP_LEFT : MD_DOWN_RIGHT;
  if (nx < x && ny < y)
    return MD_DOWN_LEFT;
  if (nx > x && ny > y)
    return MD_UP_RIGHT;
  return MD_NONE;
}
