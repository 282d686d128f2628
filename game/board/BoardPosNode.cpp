/*
 * Builds a position and derives its grid index once, so index and coordinates cannot drift apart.
 */
#include "game/board/BoardPosNode.h"

#include "game/board/GameBoard.h"

BoardPosNode::BoardPosNode(int x, int y)
    : gridX(x), gridY(y), gridIndex(GameBoard::convertGridXYToIndex(x, y)) {}

BoardPosNode* BoardPosNode::create(int x, int y) {
  return engine::createAutoreleased(new BoardPosNode(x, y));
}
