#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

// One piece: its seat, its hole and its selection ring.
class Chess : public engine::Node {
 public:
  // Autoreleased, or null when the setup fails.
  static Chess* create(int seatIndex);

  bool init() override;

  virtual int getPlayerIndex() const { return playerIndex; }
  virtual int getGridX() const { return gridX; }
  virtual int getGridY() const { return gridY; }
  virtual bool getIsOnBoard() const { return isOnBoard; }
  virtual void setIsOnBoard(bool onBoard) { isOnBoard = onBoard; }

  // Stores the hole only: the node does not move and the grid status array is not touched.
  void setBoardGrid(int x, int y);
  void setSelectStatus(bool selected);
  // Hides the ring and stops every action of the piece node (the ring keeps turning).
  void resetChess();

  // Non-owning; a child of the piece.
  engine::Sprite* getSelectMark() const { return selectMark; }

 protected:
  ~Chess() override = default;

 private:
  explicit Chess(int seatIndex) : playerIndex(seatIndex) {}

  std::int32_t playerIndex;
  std::int32_t gridX = -1;
  std::int32_t gridY = -1;
  bool isOnBoard = false;
  engine::Sprite* selectMark = nullptr;  // non-owning, child
};
