/*
 * Builds paths node by node; a copy has its own list but shares the nodes, so several paths can
 * extend one prefix.
 */
#include "game/board/MovePath.h"

MovePath* MovePath::create() {
  return engine::createAutoreleased(new MovePath());
}

MovePath* MovePath::copy() const {
  MovePath* path = create();
  path->pathNodes = pathNodes;
  return path;
}

void MovePath::addAPathNode(BoardPosNode* node) {
  pathNodes.pushBack(node);
}

int MovePath::getLastPathNodeKey() const {
  const BoardPosNode* last = pathNodes.back();
  return last ? last->getGridIndex() : -1;
}
