#pragma once

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "game/rules/BoardDefs.h"

// The view of one hole: the reachable-hole hint and the move track mark.
class BoardGrid : public engine::Node {
 public:
  // Autoreleased, or null when the setup fails.
  static BoardGrid* create();

  bool init() override;

  void resetGrid();
  // This hole is a legal destination of the selected piece.
  void showSelect();
  // The seat's track arrow towards dir (its end mark for MD_NONE), popping after delay seconds.
  void showTrack(int seatIndex, MoveDir dir, float delay);

  // Non-owning; children of the hole node.
  engine::Sprite* getTrackMark() const { return trackMark; }
  engine::Sprite* getPosHint() const { return posHint; }

 protected:
  ~BoardGrid() override = default;

 private:
  BoardGrid() = default;

  engine::Sprite* trackMark = nullptr;  // non-owning, child
  engine::Sprite* posHint = nullptr;    // non-owning, child
};
