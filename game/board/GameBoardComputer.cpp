/*
 * Answers rating questions about the board by handing them to the computer_player functions
 * together with the match's position. The code here only translates between the two sides: nodes
 * and paths become hole indices on the way in, and piece indices become nodes on the way out.
 * Nothing in it changes the match.
 */
#include <vector>

#include "game/board/GameBoard.h"
#include "game/rules/ComputerPlayer.h"

// The rating sees only where each path ends, so the winning hole has to be looked up in the map
// again to get its path back. With no path ending on that hole, as with an empty map, the result
// is null.
MovePath* GameBoard::findBestMovePath(engine::RefIntMap<MovePath> moves, int seatIndex) const {
  std::vector<int> destinations;
  for (const auto& [hole, path] : moves)
    destinations.push_back(path->getLastPathNodeKey());
  const int best = computer_player::bestDestination(match->position(), seatIndex, destinations);
  for (const auto& [hole, path] : moves) {
    if (path->getLastPathNodeKey() == best) {
      // The map is this call's copy: keep the path alive past it.
      path->retain();
      path->autorelease();
      return path;
    }
  }
  return nullptr;
}

int GameBoard::compareTwoPath(const Chess* pieceA, const MovePath* pathA, const Chess* pieceB,
                              const MovePath* pathB, int seatIndex) const {
  // The gain runs from the hole stored in the piece's node to the last hole of its path, so the
  // node must agree with the match's position.
  const auto gain = [&](const Chess* piece, const MovePath* path) {
    // A missing piece or move gains nothing.
    if (!piece || !path || path->getPathNodeCount() == 0)
      return 0;
    return computer_player::moveGain(match->position(), seatIndex,
                                     convertGridXYToIndex(piece->getGridX(), piece->getGridY()),
                                     path->getLastPathNodeKey());
  };
  // With gains of 5 for A and 7 for B the result is -2; equal gains give 0.
  return gain(pieceA, pathA) - gain(pieceB, pathB);
}

int GameBoard::countStepToEmptyTarget(int x, int y, int seatIndex) const {
  return computer_player::countStepToEmptyTarget(match->position(), x, y, seatIndex);
}

int GameBoard::countStepAllOutsideChess(int x, int y, int seatIndex) const {
  return computer_player::countStepAllOutsideChess(match->position(), x, y, seatIndex);
}

bool GameBoard::isChessInArea(int x, int y, int areaIndex) const {
  return computer_player::isCellInArea(x, y, areaIndex);
}

// The indices come from the position and are used directly on chessList, which works only while
// both lists keep the same order. The returned list holds its own references to the pieces.
engine::RefList<Chess> GameBoard::getInnerChessByAreaIndex(int areaIndex, int seatIndex) const {
  engine::RefList<Chess> pieces;
  for (const int index :
       computer_player::innerPiecesOfArea(match->position(), areaIndex, seatIndex))
    pieces.pushBack(chessList[static_cast<std::size_t>(index)]);
  return pieces;
}
