#pragma once

#include <deque>
#include <set>

#include "tests/rules/TestPosition.h"

namespace board_test {

// The reference rules, written without the game's scanning order: a hop from a to b along one
// of the six directions passes over exactly one piece, standing in the middle, and every other
// cell strictly between a and b is an empty hole. The start hole of the piece stays occupied.
inline constexpr int kDirections[6][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, -1}};

inline bool isEmptyHole(const TestPosition& p, Cell c) {
  return p.at(c.first, c.second) == -1;
}

inline bool isLegalHop(const TestPosition& p, Cell from, Cell to) {
  const int dx = to.first - from.first;
  const int dy = to.second - from.second;
  for (const auto& d : kDirections) {
    for (int half = 1; half <= 8; ++half) {
      if (dx != 2 * half * d[0] || dy != 2 * half * d[1])
        continue;
      if (!isEmptyHole(p, to))
        return false;
      for (int k = 1; k < 2 * half; ++k) {
        const Cell between{from.first + k * d[0], from.second + k * d[1]};
        const int status = p.at(between.first, between.second);
        if (k == half) {
          if (status < 0 || between == p.mover)
            return false;
        } else if (status != -1) {
          return false;
        }
      }
      return true;
    }
  }
  return false;
}

inline bool isLegalStep(const TestPosition& p, Cell from, Cell to) {
  for (const auto& d : kDirections) {
    if (to == Cell{from.first + d[0], from.second + d[1]})
      return isEmptyHole(p, to);
  }
  return false;
}

inline std::set<int> referenceReachable(const TestPosition& p) {
  std::set<int> reached;
  std::deque<Cell> open{p.mover};
  const std::vector<Cell> holes = allHoles();
  while (!open.empty()) {
    const Cell from = open.front();
    open.pop_front();
    for (const Cell& to : holes) {
      if (isLegalHop(p, from, to) && reached.insert(indexOf(to)).second)
        open.push_back(to);
    }
  }
  for (const Cell& to : holes) {
    if (isLegalStep(p, p.mover, to))
      reached.insert(indexOf(to));
  }
  return reached;
}

}  // namespace board_test
