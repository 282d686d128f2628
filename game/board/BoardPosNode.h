#pragma once

#include "engine/core/Ref.h"

// One board position. Immutable, so paths may share it.
class BoardPosNode : public engine::Ref {
 public:
  // Autoreleased.
  static BoardPosNode* create(int x, int y);

  virtual int getGridX() const { return gridX; }
  virtual int getGridY() const { return gridY; }
  virtual int getGridIndex() const { return gridIndex; }

 protected:
  ~BoardPosNode() override = default;

 private:
  BoardPosNode(int x, int y);

  const int gridX;
  const int gridY;
  const int gridIndex;
};
