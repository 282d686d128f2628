/*
 * Builds board positions, deriving each hole index once from x and y so they agree.
 */
#include "game/board/BoardPosNode.h"

#include "game/rules/BoardDefs.h"

BoardPosNode::BoardPosNode(int x, int y) : gridX(x), gridY(y), gridIndex(holeIndex(x, y)) {}

BoardPosNode* BoardPosNode::create(int x, int y) {
  return engine::createAutoreleased(new BoardPosNode(x, y));
}
