#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

// The best move that a person asked for: a pulsing golden glow round the piece to move and one
// round the hole it should go to, for a moment (the board counts the time). Positions are in the
// board picture's space; it lies above the pieces so that neighbours do not cover it.
class HintGlow : public engine::Node {
 public:
  static constexpr float kShowSeconds = 2.4f;

  // Autoreleased, or null when the setup fails.
  static HintGlow* create();

  // Replaces any glow shown.
  void show(engine::Vec2 piece, engine::Vec2 hole);
  void clear();
  bool isShown() const { return !glows.empty(); }
  // Non-owning, children: the piece's glow first, then the hole's.
  const std::vector<engine::Sprite*>& getGlows() const { return glows; }

 protected:
  HintGlow() = default;
  ~HintGlow() override = default;

 private:
  std::vector<engine::Sprite*> glows;
};
