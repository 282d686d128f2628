#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "game/rules/BoardState.h"
#include "game/rules/Position.h"

// Test positions are written as board state strings, and failures print them, so that a case
// can be pasted into the lab.
namespace board_test {

// The state of a string that must be accepted, with every piece on the board.
inline BoardState playedState(const std::string& text) {
  BoardState state;
  const std::string fault = readBoardState(text, state);
  EXPECT_EQ(fault, "") << text;
  for (int i = 0; i < state.position.pieceCount(); ++i)
    state.position.land(i);
  return state;
}

inline Position playedPosition(const std::string& text) {
  return playedState(text).position;
}

// The string of a position of the seats with pieces, all computers, `seatOnTurn` on turn.
inline std::string stateString(const Position& position, int gameStep = 2, int seatOnTurn = -1) {
  std::array<int, 6> types{};
  for (int i = 0; i < position.pieceCount(); ++i)
    types[static_cast<std::size_t>(position.piece(i).seat)] = 1;
  int onTurn = 0;
  for (int seat = 0; seat < seatOnTurn; ++seat)
    onTurn += types[static_cast<std::size_t>(seat)] != 0;
  return writeBoardState(gameStep, 0, seatOnTurn < 0 ? 0 : onTurn, types, position);
}

// A small deterministic generator (splitmix64), the same on every platform and library.
class TestRandom {
 public:
  explicit TestRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // 0 .. bound - 1.
  int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

 private:
  std::uint64_t state_;
};

}  // namespace board_test
