#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>

#include "game/rules/BoardTables.h"
#include "tests/rules/CoreSearch.h"
#include "tests/rules/ReferenceRules.h"
#include "tests/rules/StateStrings.h"

namespace board_test {
namespace {

std::string checkPath(const TestPosition& p, int hole, const std::vector<Cell>& path) {
  if (path.empty())
    return "empty path";
  if (indexOf(path.back()) != hole)
    return "path does not end on its key";
  if (path.size() == 1 && isLegalStep(p, p.mover, path[0]))
    return {};
  std::set<int> landed;
  Cell from = p.mover;
  for (const Cell& to : path) {
    if (!isLegalHop(p, from, to))
      return "illegal hop to " + std::to_string(indexOf(to));
    if (!landed.insert(indexOf(to)).second)
      return "lands twice on " + std::to_string(indexOf(to));
    from = to;
  }
  return {};
}

// Random legal positions: two to six seats of ten pieces each on distinct holes.
TestPosition randomPosition(std::mt19937& random) {
  static const std::vector<Cell> holes = allHoles();
  std::vector<Cell> shuffled = holes;
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  const int seatCount = std::uniform_int_distribution<int>(2, 6)(random);
  TestPosition position;
  for (int seat = 0; seat < seatCount; ++seat)
    for (int k = 0; k < 10; ++k)
      position.put(shuffled[seat * 10 + k], seat);
  const int moverSlot = std::uniform_int_distribution<int>(0, seatCount * 10 - 1)(random);
  position.mover = shuffled[moverSlot];
  return position;
}

// Positions rich in chains: the mover on a cell with both coordinates even, and the pieces
// mostly on the other holes, so that hop after hop lands on the even cells.
TestPosition chainRichPosition(std::mt19937& random) {
  std::vector<Cell> landings;
  std::vector<Cell> others;
  for (const Cell& c : allHoles())
    (c.first % 2 == 0 && c.second % 2 == 0 ? landings : others).push_back(c);
  std::shuffle(landings.begin(), landings.end(), random);
  std::shuffle(others.begin(), others.end(), random);
  const int seatCount = std::uniform_int_distribution<int>(2, 6)(random);
  const int onLandings = std::uniform_int_distribution<int>(0, 4)(random);
  TestPosition position;
  position.putMover(landings[0], 0);
  std::size_t nextLanding = 1;
  std::size_t nextOther = 0;
  for (int slot = 1; slot < seatCount * 10; ++slot) {
    const Cell c = slot <= onLandings ? landings[nextLanding++] : others[nextOther++];
    position.put(c, slot / 10);
  }
  return position;
}

// The hop search as the rules define it, written plainly with whole paths: depth first, the
// directions in neighbour-table order, a hole searched from only when it is first recorded,
// and a strictly shorter chain replacing an entry without searching on.
constexpr int kSearchOrder[6][2] = {{0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}};

void recursiveHops(const TestPosition& p, Cell at, const std::vector<Cell>& path, Paths& map) {
  for (const auto& d : kSearchOrder) {
    int j = 1;
    auto along = [&](int k) { return Cell{at.first + k * d[0], at.second + k * d[1]}; };
    while (p.at(along(j).first, along(j).second) == -1)
      ++j;
    const Cell q = along(j);
    if (p.at(q.first, q.second) < 0 || q == p.mover)
      continue;
    const Cell landing = along(2 * j);
    if (p.at(landing.first, landing.second) != -1)
      continue;
    bool clear = true;
    for (int k = j + 1; k < 2 * j; ++k)
      clear = clear && p.at(along(k).first, along(k).second) == -1;
    if (!clear)
      continue;
    std::vector<Cell> extended = path;
    extended.push_back(landing);
    const auto found = map.find(indexOf(landing));
    if (found == map.end()) {
      map[indexOf(landing)] = extended;
      recursiveHops(p, landing, extended, map);
    } else if (found->second.size() > extended.size()) {
      found->second = extended;
    }
  }
}

Paths recursiveReference(const TestPosition& p) {
  Paths map;
  recursiveHops(p, p.mover, {}, map);
  for (const auto& d : kSearchOrder) {
    const Cell next{p.mover.first + d[0], p.mover.second + d[1]};
    if (p.at(next.first, next.second) == -1)
      map[indexOf(next)] = {next};
  }
  return map;
}

std::set<int> keysOf(const Paths& paths) {
  std::set<int> keys;
  for (const auto& [hole, path] : paths)
    keys.insert(hole);
  return keys;
}

// Empty when the game's search finds exactly the holes the brute force reaches, each by a path
// that is legal hop by hop; else what is wrong, with the position on one line.
std::string bruteForceFault(const TestPosition& position, const Paths& found) {
  const std::string where = position.describe() + "\n found:" + describePaths(found);
  if (keysOf(found) != referenceReachable(position))
    return "other holes than the brute force: " + where;
  for (const auto& [hole, path] : found) {
    const std::string fault = checkPath(position, hole, path);
    if (!fault.empty())
      return fault + ": " + where;
  }
  return {};
}

TEST(MoveSearchRandom, MatchesBruteForceOverTenThousandPositions) {
  std::mt19937 random(20240517);
  for (int round = 0; round < 10000; ++round) {
    const TestPosition position = randomPosition(random);
    const std::string fault = bruteForceFault(position, searchWithGame(position));
    ASSERT_TRUE(fault.empty()) << "round " << round << ": " << fault;
  }
}

TEST(MoveSearchRandom, MatchesBruteForceOnChainRichPositions) {
  std::mt19937 random(31);
  std::size_t longestChain = 0;
  for (int round = 0; round < 3000; ++round) {
    const TestPosition position = chainRichPosition(random);
    const Paths found = searchWithGame(position);
    const std::string fault = bruteForceFault(position, found);
    ASSERT_TRUE(fault.empty()) << "round " << round << ": " << fault;
    for (const auto& [hole, path] : found)
      longestChain = std::max(longestChain, path.size());
  }
  // The generator must really give long chains, or this test proves little.
  EXPECT_GE(longestChain, 20u);
}

// Which path is kept for a hole depends on the search order; compare every path with the
// plain recursive definition, on both kinds of random position.
TEST(MoveSearchRandom, PathsAreThoseOfTheRecursiveDefinition) {
  std::mt19937 random(43);
  for (int round = 0; round < 10000; ++round) {
    const TestPosition position =
        round % 2 == 0 ? randomPosition(random) : chainRichPosition(random);
    const Paths found = searchWithGame(position);
    const Paths expected = recursiveReference(position);
    ASSERT_EQ(found, expected) << "round " << round << ": " << position.describe()
                               << "\n found:" << describePaths(found)
                               << "\n expected:" << describePaths(expected);
  }
}

TestPosition testPositionOf(const Position& position, int mover) {
  TestPosition test;
  for (int i = 0; i < 289; ++i)
    test.status[static_cast<std::size_t>(i)] = position.statusOf(i);
  test.mover = cellOf(position.piece(mover).hole);
  return test;
}

// Positions of real matches: random legal moves from the openings of random seat sets. Before
// each move, the piece that moves and one other piece of the seat on turn are checked.
TEST(MoveSearchRandom, MatchesTheReferencesAlongRandomPlay) {
  TestRandom random(2027);
  for (int game = 0; game < 30; ++game) {
    std::vector<int> seats;
    while (seats.size() < 2) {
      seats.clear();
      for (int seat = 0; seat < 6; ++seat)
        if (random.below(2) == 1)
          seats.push_back(seat);
    }
    Position position;
    for (const int seat : seats)
      for (const auto& hole : board_tables::area_grids[seat])
        position.land(position.addPiece(seat, hole[0] * 17 + hole[1]));
    for (int ply = 0; ply < 120; ++ply) {
      const int turn = ply % static_cast<int>(seats.size());
      const std::string state =
          stateString(position, 2 + ply, seats[static_cast<std::size_t>(turn)]);
      const int mover = turn * 10 + random.below(10);
      const int other = turn * 10 + random.below(10);
      for (const int piece : {other, mover}) {
        const TestPosition test = testPositionOf(position, piece);
        const Paths found = searchWithGame(test);
        const std::string fault = bruteForceFault(test, found);
        ASSERT_TRUE(fault.empty()) << "piece " << piece << " of " << state << "\n" << fault;
        ASSERT_EQ(found, recursiveReference(test)) << "piece " << piece << " of " << state;
      }
      const Paths moves = searchWithGame(testPositionOf(position, mover));
      if (moves.empty())
        continue;
      auto chosen = moves.begin();
      std::advance(chosen, random.below(static_cast<int>(moves.size())));
      position.movePiece(mover, chosen->first);
    }
  }
}

TEST(MoveSearchRandom, TurningThePositionTurnsTheReachableHoles) {
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    const TestPosition position = randomPosition(random);
    std::set<int> turned;
    for (int hole : keysOf(searchWithGame(position)))
      turned.insert(indexOf(rotate60(cellOf(hole))));
    const TestPosition rotatedPosition = rotated(position);
    ASSERT_EQ(keysOf(searchWithGame(rotatedPosition)), turned)
        << "round " << round << ": " << position.describe()
        << "\n turned: " << rotatedPosition.describe();
  }
}

TEST(MoveSearchRandom, TurningSixTimesGivesTheSamePosition) {
  std::mt19937 random(11);
  const TestPosition position = randomPosition(random);
  TestPosition turned = position;
  for (int i = 0; i < 6; ++i)
    turned = rotated(turned);
  EXPECT_EQ(turned.status, position.status);
  EXPECT_EQ(turned.mover, position.mover);
}

}  // namespace
}  // namespace board_test
