/*
 * Picks the normal computer move by looking one move ahead. For each of the seat's pieces it
 * searches the reachable holes, takes the best destination by distance to the target corner, and
 * scores the move with moveGain(); the highest gain wins. A hole that foreign pieces need to leave
 * the corner is ruled out beforehand. The position is never changed, so all distances are measured
 * with the moving piece still on its old hole.
 */
#include "game/rules/ComputerPlayer.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/rules/BoardTables.h"

namespace computer_player {
namespace {

int targetArea(int seatIndex) {
  return targetSeat(seatIndex);
}

// Steps along x plus steps along y: from (10, 10) to (12, 16) is 2 + 6 = 8.
int distance(int x, int y, int hx, int hy) {
  return std::abs(hx - x) + std::abs(hy - y);
}

int distanceToTip(int hole, int area) {
  // The first entry of an area is its tip.
  const auto& tip = board_tables::area_grids[area][0];
  return distance(hole / kGridSize, hole % kGridSize, tip[0], tip[1]);
}

bool holeInArea(int hole, int area) {
  return isCellInArea(hole / kGridSize, hole % kGridSize, area);
}

// The search's destinations in ascending grid index.
std::vector<int> destinationsOf(const MoveSearch& search) {
  const auto touched = search.touchedHoles();
  std::vector<int> holes(touched.begin(), touched.end());
  // Sorting fixes the order in which equal destinations are met, so the choice does not depend on
  // the search's own order.
  std::sort(holes.begin(), holes.end());
  return holes;
}

}  // namespace

int countStepToEmptyTarget(const Position& position, int x, int y, int seatIndex) {
  int sum = 0;
  for (const auto& hole : board_tables::area_grids[targetArea(seatIndex)]) {
    // A hole held by another seat still counts as unfilled; only the seat's own pieces take a hole
    // out of the sum.
    if (position.statusAt(hole[0], hole[1]) != seatIndex)
      sum += distance(x, y, hole[0], hole[1]);
  }
  return sum;
}

// Sums the distance from (x, y) to each of the seat's pieces still outside its target. A moving
// piece that starts outside is itself among them.
int countStepAllOutsideChess(const Position& position, int x, int y, int seatIndex) {
  const int area = targetArea(seatIndex);
  int sum = 0;
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    const int px = piece.hole / kGridSize;
    const int py = piece.hole % kGridSize;
    if (piece.seat == seatIndex && !isCellInArea(px, py, area))
      sum += distance(x, y, px, py);
  }
  return sum;
}

bool isCellInArea(int x, int y, int areaIndex) {
  if (areaIndex < 0 || areaIndex >= kSeatCount)
    return false;
  for (const auto& hole : board_tables::area_grids[areaIndex]) {
    if (hole[0] == x && hole[1] == y)
      return true;
  }
  return false;
}

std::vector<int> innerPiecesOfArea(const Position& position, int areaIndex, int seatIndex) {
  std::vector<int> pieces;
  if (areaIndex < 0 || areaIndex >= kSeatCount)
    return pieces;
  const auto& area = board_tables::area_grids[areaIndex];
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    if (piece.seat == seatIndex)
      continue;
    // The first three holes are the tip and the row of two behind it.
    for (int k = 0; k < 3; ++k) {
      if (piece.hole == holeIndex(area[k][0], area[k][1])) {
        pieces.push_back(i);
        break;
      }
    }
  }
  return pieces;
}

// Looks for a single way out for the foreign pieces at the tip of the seat's target. It collects
// the first node of every path they could take; if all paths share one node, that hole is returned
// so the seat keeps it free. With no such piece, no path or several first nodes the result is -1.
int excludedHole(const Position& position, int seatIndex) {
  MoveSearch search;
  std::array<std::int16_t, MoveSearch::kMaxPathNodes> nodes{};
  std::vector<int> firstHoles;
  for (const int blocker : innerPiecesOfArea(position, targetArea(seatIndex), seatIndex)) {
    const int hole = position.piece(blocker).hole;
    search.searchPiece(position.statusArray(), hole / kGridSize, hole % kGridSize);
    for (const int destination : destinationsOf(search)) {
      search.pathFromStart(destination, nodes);
      if (std::find(firstHoles.begin(), firstHoles.end(), nodes[0]) == firstHoles.end())
        firstHoles.push_back(nodes[0]);
    }
    // A second first node already settles the result as -1, so further pieces need no search.
    if (firstHoles.size() > 1)
      break;
  }
  return firstHoles.size() == 1 ? firstHoles[0] : -1;
}

int bestDestination(const Position& position, int seatIndex, const std::vector<int>& destinations) {
  const int area = targetArea(seatIndex);
  int best = -1;
  int bestT = 0;
  int bestD = 0;
  for (const int hole : destinations) {
    const int t = countStepToEmptyTarget(position, hole / kGridSize, hole % kGridSize, seatIndex);
    const int d = distanceToTip(hole, area);
    // Within the target corner, nearness to the tip beats the distance sum, so pieces fill the
    // corner from its far end and leave the outer rows open.
    const bool deeper = best >= 0 && holeInArea(best, area) && holeInArea(hole, area) && d < bestD;
    // Strict comparisons keep the earlier hole on a full tie. The result is -1 only for an empty
    // list.
    if (best < 0 || deeper || t < bestT || (t == bestT && d < bestD)) {
      best = hole;
      bestT = t;
      bestD = d;
    }
  }
  return best;
}

int moveGain(const Position& position, int seatIndex, int origin, int destination) {
  const int area = targetArea(seatIndex);
  const int ox = origin / kGridSize;
  const int oy = origin % kGridSize;
  const int dx = destination / kGridSize;
  const int dy = destination % kGridSize;
  const bool fromInside = holeInArea(origin, area);
  const bool toInside = holeInArea(destination, area);
  // Outside to outside gains the reduction in distance. If only (12, 16) is unfilled, going from
  // (10, 10) to (10, 12) lowers 8 to 6, a gain of 2.
  if (!fromInside && !toInside)
    return countStepToEmptyTarget(position, ox, oy, seatIndex) -
           countStepToEmptyTarget(position, dx, dy, seatIndex);
  // Entering the target adds two distances instead of subtracting them, so it is never negative
  // and usually outweighs a plain advance.
  if (!fromInside)
    return countStepToEmptyTarget(position, ox, oy, seatIndex) +
           countStepAllOutsideChess(position, dx, dy, seatIndex);
  // Leaving mirrors entering with the sign turned, so it is never a positive gain.
  if (!toInside)
    return -(countStepAllOutsideChess(position, ox, oy, seatIndex) +
             countStepToEmptyTarget(position, dx, dy, seatIndex));
  // Inside the target, moving away from the pieces still outside is the gain, as it makes room for
  // them. With one at (10, 10), going from (11, 13) to (12, 16) scores 8 - 4 = 4.
  return countStepAllOutsideChess(position, dx, dy, seatIndex) -
         countStepAllOutsideChess(position, ox, oy, seatIndex);
}

}  // namespace computer_player

std::optional<ComputerMove> chooseComputerMove(const Position& position, int seatIndex) {
  using namespace computer_player;
  const int excluded = excludedHole(position, seatIndex);
  MoveSearch search;
  int chosenPiece = -1;
  int chosenDestination = -1;
  int chosenGain = 0;
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    if (piece.seat != seatIndex)
      continue;
    search.searchPiece(position.statusArray(), piece.hole / kGridSize, piece.hole % kGridSize);
    std::vector<int> destinations = destinationsOf(search);
    // An excluded hole of -1 matches no destination, so nothing is removed then.
    destinations.erase(std::remove(destinations.begin(), destinations.end(), excluded),
                       destinations.end());
    // bestDestination() would return -1 here, which moveGain() cannot score.
    if (destinations.empty())
      continue;
    const int destination = bestDestination(position, seatIndex, destinations);
    const int gain = moveGain(position, seatIndex, piece.hole, destination);
    // The earlier piece keeps the choice unless this one gains strictly more.
    if (chosenPiece < 0 || chosenGain - gain < 0) {
      chosenPiece = i;
      chosenDestination = destination;
      chosenGain = gain;
    }
  }
  if (chosenPiece < 0)
    return std::nullopt;
  const int hole = position.piece(chosenPiece).hole;
  // The loop reused the search for later pieces, so the chosen piece is searched again before its
  // path is read.
  search.searchPiece(position.statusArray(), hole / kGridSize, hole % kGridSize);
  std::array<std::int16_t, MoveSearch::kMaxPathNodes> nodes{};
  const int count = search.pathFromStart(chosenDestination, nodes);
  ComputerMove move;
  move.piece = chosenPiece;
  // Only the first count nodes belong to this path; the rest of the array is filler.
  move.path.assign(nodes.begin(), nodes.begin() + count);
  return move;
}
