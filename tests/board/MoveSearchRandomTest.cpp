/*
 * Checks the game's move search against a slow, separate statement of the rules on random
 * positions. referenceReachable tries every hole as a landing, and its set of holes must equal the
 * keys that searchWithGame returns; checkPath then replays each returned path hop by hop. Two
 * further tests turn positions by 60 degrees, which must turn the reachable holes with them. On a
 * mismatch, the round and position are printed so that the case can be rebuilt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>

#include "tests/board/CoreSearch.h"

namespace board_test {
namespace {

// The reference rules, written without the game's scanning order: a hop from a to b along one
// of the six directions passes over exactly one piece, standing in the middle, and every other
// cell strictly between a and b is an empty hole. The start hole of the piece stays occupied.
constexpr int kDirections[6][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, -1}};

bool isEmptyHole(const TestPosition& p, Cell c) { return p.at(c.first, c.second) == -1; }

// From (8, 8) to (8, 12) the half distance is 2: a piece must stand on (8, 10), while (8, 9) and
// (8, 11) are empty. Equal cells match no direction and give false.
bool isLegalHop(const TestPosition& p, Cell from, Cell to) {
  const int dx = to.first - from.first;
  const int dy = to.second - from.second;
  for (const auto& d : kDirections) {
    // A half distance of 8 spans 16 cells, the longest line the grid has room for.
    for (int half = 1; half <= 8; ++half) {
      if (dx != 2 * half * d[0] || dy != 2 * half * d[1]) continue;
      if (!isEmptyHole(p, to)) return false;
      for (int k = 1; k < 2 * half; ++k) {
        const Cell between{from.first + k * d[0], from.second + k * d[1]};
        const int status = p.at(between.first, between.second);
        if (k == half) {
          // The mover's own start hole keeps its status, so it must be ruled out here as a piece
          // to hop over.
          if (status < 0 || between == p.mover) return false;
        } else if (status != -1) {
          return false;
        }
      }
      return true;
    }
  }
  return false;
}

bool isLegalStep(const TestPosition& p, Cell from, Cell to) {
  for (const auto& d : kDirections) {
    if (to == Cell{from.first + d[0], from.second + d[1]}) return isEmptyHole(p, to);
  }
  return false;
}

std::set<int> referenceReachable(const TestPosition& p) {
  std::set<int> reached;
  std::deque<Cell> open{p.mover};
  const std::vector<Cell> holes = allHoles();
  while (!open.empty()) {
    const Cell from = open.front();
    open.pop_front();
    for (const Cell& to : holes) {
      // A hole is queued when it is first reached, so the search ends even where hops form a
      // circle.
      if (isLegalHop(p, from, to) && reached.insert(indexOf(to)).second) open.push_back(to);
    }
  }
  // Steps are added last because a move cannot go on after one. Added earlier, they would mark
  // holes as reached and keep hops that land there from being searched further.
  for (const Cell& to : holes) {
    if (isLegalStep(p, p.mover, to)) reached.insert(indexOf(to));
  }
  return reached;
}

// Returns an empty string for a legal path, otherwise the first fault found.
std::string checkPath(const TestPosition& p, int hole, const std::vector<Cell>& path) {
  if (path.empty()) return "empty path";
  if (indexOf(path.back()) != hole) return "path does not end on its key";
  // A single landing may be a step or a hop, so one that is no step still goes through the hop
  // check below.
  if (path.size() == 1 && isLegalStep(p, p.mover, path[0])) return {};
  std::set<int> landed;
  Cell from = p.mover;
  for (const Cell& to : path) {
    if (!isLegalHop(p, from, to)) return "illegal hop to " + std::to_string(indexOf(to));
    if (!landed.insert(indexOf(to)).second) return "lands twice on " + std::to_string(indexOf(to));
    from = to;
  }
  return {};
}

// Random legal positions: two to six seats of ten pieces each on distinct holes.
TestPosition randomPosition(std::mt19937& random) {
  static const std::vector<Cell> holes = allHoles();
  // Each position shuffles a fresh copy, so it depends on the generator alone and not on the order
  // left by the previous one.
  std::vector<Cell> shuffled = holes;
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  const int seatCount = std::uniform_int_distribution<int>(2, 6)(random);
  TestPosition position;
  for (int seat = 0; seat < seatCount; ++seat)
    for (int k = 0; k < 10; ++k) position.put(shuffled[seat * 10 + k], seat);
  // The range includes both ends: two seats fill slots 0 to 19, and the mover can be any of those
  // pieces.
  const int moverSlot = std::uniform_int_distribution<int>(0, seatCount * 10 - 1)(random);
  position.mover = shuffled[moverSlot];
  return position;
}

std::set<int> keysOf(const Paths& paths) {
  std::set<int> keys;
  for (const auto& [hole, path] : paths) keys.insert(hole);
  return keys;
}

TEST(MoveSearchRandom, MatchesBruteForceOverTenThousandPositions) {
  // The seed is fixed, but std::shuffle and the distributions may give other positions with
  // another standard library.
  std::mt19937 random(20240517);
  for (int round = 0; round < 10000; ++round) {
    const TestPosition position = randomPosition(random);
    const Paths found = searchWithGame(position);
    ASSERT_EQ(keysOf(found), referenceReachable(position))
        << "round " << round << ": " << position.describe() << "\n found:" << describePaths(found);
    for (const auto& [hole, path] : found) {
      const std::string fault = checkPath(position, hole, path);
      ASSERT_TRUE(fault.empty()) << fault << " in round " << round << ": " << position.describe()
                                 << "\n found:" << describePaths(found);
    }
  }
}

TEST(MoveSearchRandom, TurningThePositionTurnsTheReachableHoles) {
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    const TestPosition position = randomPosition(random);
    std::set<int> turned;
    // Holes are compared without their paths, because the fixed order of directions may choose a
    // different route in the turned position.
    for (int hole : keysOf(searchWithGame(position))) turned.insert(indexOf(rotate60(cellOf(hole))));
    const TestPosition rotatedPosition = rotated(position);
    ASSERT_EQ(keysOf(searchWithGame(rotatedPosition)), turned)
        << "round " << round << ": " << position.describe() << "\n turned: " << rotatedPosition.describe();
  }
}

TEST(MoveSearchRandom, TurningSixTimesGivesTheSamePosition) {
  std::mt19937 random(11);
  const TestPosition position = randomPosition(random);
  TestPosition turned = position;
  // Six turns of 60 degrees make a full circle. This checks the helper that the test above depends
  // on.
  for (int i = 0; i < 6; ++i) turned = rotated(turned);
  EXPECT_EQ(turned.status, position.status);
  EXPECT_EQ(turned.mover, position.mover);
}

}  // namespace
}  // namespace board_test
