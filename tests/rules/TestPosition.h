#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A board position for the tests: the grid status array plus the piece to move. The hole
// set is written here from the row table, apart from the game's own tables.
namespace board_test {

using Cell = std::pair<int, int>;
using Paths = std::map<int, std::vector<Cell>>;  // grid index -> landings, start excluded

inline int indexOf(Cell c) {
  return c.first * 17 + c.second;
}
inline Cell cellOf(int index) {
  return {index / 17, index % 17};
}

inline bool isHoleByRows(int x, int y) {
  static constexpr int kFirstX[17] = {4, 4, 4, 4, 0, 1, 2, 3, 4, 4, 4, 4, 4, 9, 10, 11, 12};
  static constexpr int kLastX[17] = {4,  5,  6,  7,  12, 12, 12, 12, 12,
                                     13, 14, 15, 16, 12, 12, 12, 12};
  if (x < 0 || x > 16 || y < 0 || y > 16)
    return false;
  return x >= kFirstX[y] && x <= kLastX[y];
}

inline std::vector<Cell> allHoles() {
  std::vector<Cell> holes;
  for (int x = 0; x < 17; ++x)
    for (int y = 0; y < 17; ++y)
      if (isHoleByRows(x, y))
        holes.push_back({x, y});
  return holes;
}

struct TestPosition {
  std::array<std::int32_t, 289> status{};
  Cell mover{-1, -1};

  TestPosition() {
    for (int x = 0; x < 17; ++x)
      for (int y = 0; y < 17; ++y)
        status[x * 17 + y] = isHoleByRows(x, y) ? -1 : -2;
  }

  int at(int x, int y) const {
    if (x < 0 || x > 16 || y < 0 || y > 16)
      return -2;
    return status[x * 17 + y];
  }
  void put(Cell c, int seat) { status[indexOf(c)] = seat; }
  void putMover(Cell c, int seat) {
    put(c, seat);
    mover = c;
  }

  // One line: the board state string of the position (pieces in grid index order, every seat a
  // computer, the mover's seat on turn), then the mover, so that a case can be pasted into the lab.
  std::string describe() const {
    std::string records;
    int onTurn = 0;
    int listed = 0;
    const int moverSeat = at(mover.first, mover.second);
    for (int seat = 0; seat < 6; ++seat) {
      std::string pieces;
      for (int i = 0; i < 289; ++i)
        if (status[i] == seat) {
          pieces += '-';
          pieces += std::to_string(i);
        }
      if (pieces.empty())
        continue;
      if (seat == moverSeat)
        onTurn = listed;
      ++listed;
      records += std::to_string(seat) + "-1" + pieces + (seat == 5 ? "" : "#");
    }
    return "2#0#" + std::to_string(onTurn) + "#" + records + " mover " +
           std::to_string(mover.first * 17 + mover.second);
  }
};

// Turns a cell by 60 degrees about the centre (8, 8); corner area p goes to area p + 1.
inline Cell rotate60(Cell c) {
  const int a = c.first - 8;
  const int b = c.second - 8;
  return {a - b + 8, a + 8};
}

inline TestPosition rotated(const TestPosition& p) {
  TestPosition r;
  for (int i = 0; i < 289; ++i) {
    if (p.status[i] >= 0)
      r.put(rotate60(cellOf(i)), (p.status[i] + 1) % 6);
  }
  r.mover = rotate60(p.mover);
  return r;
}

inline std::string describePaths(const Paths& paths) {
  std::string text;
  for (const auto& [hole, nodes] : paths) {
    // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string.
    text.append(" (").append(std::to_string(hole / 17)).append(",");
    text.append(std::to_string(hole % 17)).append("):");
    for (const auto& [x, y] : nodes)
      text.append("[").append(std::to_string(x)).append(",").append(std::to_string(y)).append("]");
  }
  return text;
}

}  // namespace board_test
