#include "game/board/MovePath.h"

MovePath* MovePath::create() {
  auto* path = new MovePath();
  path->autorelease();
  return path;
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
