#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RefList.h"
#include "game/board/BoardPosNode.h"

// The holes a move lands on after leaving its start hole, in order; the last is the
// destination. Holds one reference per node; nodes may be shared with other paths.
class MovePath : public engine::Ref {
 public:
  // Autoreleased and empty.
  static MovePath* create();

  // A new autoreleased path holding the same nodes; later changes to either stay apart.
  MovePath* copy() const;
  // Appends the node and takes a reference; a null node is not appended.
  void addAPathNode(BoardPosNode* node);
  int getPathNodeCount() const { return static_cast<int>(pathNodes.size()); }
  // The destination, not owned by the caller; null for an empty path.
  BoardPosNode* getLastPosNode() const { return pathNodes.back(); }
  // Grid index of the destination; -1 for an empty path.
  int getLastPathNodeKey() const;
  // A copy of the nodes, holding its own references.
  virtual engine::RefList<BoardPosNode> getPathNodeVector() const { return pathNodes; }
  // The nodes without a copy, for readers that do not keep them.
  const engine::RefList<BoardPosNode>& pathNodeList() const { return pathNodes; }

 protected:
  ~MovePath() override = default;

 private:
  MovePath() = default;

  engine::RefList<BoardPosNode> pathNodes;
};
