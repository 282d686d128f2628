#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/rules/BoardDefs.h"
#include "game/rules/Position.h"

// Fixed 64-bit keys of (hole, seat), made at compile time, so a position's key is the same on
// every machine and in every build.
namespace zobrist {

struct Table {
  std::array<std::array<std::uint64_t, kSeatCount>, kGridCellCount> piece{};
  std::array<std::uint64_t, kSeatCount> toMove{};
};

constexpr std::uint64_t splitMix(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

constexpr Table makeTable() {
  Table table;
  std::uint64_t state = 0x5A656C6D6F2D4B65ULL;
  for (auto& cell : table.piece) {
    for (auto& key : cell)
      key = splitMix(state);
  }
  for (auto& key : table.toMove)
    key = splitMix(state);
  return table;
}

inline constexpr Table kTable = makeTable();

inline std::uint64_t pieceKey(int hole, int seat) {
  return kTable.piece[static_cast<std::size_t>(hole)][static_cast<std::size_t>(seat)];
}

// The key of the pieces on the board (who is to move not included).
std::uint64_t positionKey(const Position& position);

}  // namespace zobrist
