#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

// The last move, kept in view until the next one starts: a ring round its start hole and one
// round its landing hole, and a dot in each hole it hopped through, all in the mover's colour
// and faint, so that they do not read as hints. Positions are in the board picture's space.
class LastMoveMarks : public engine::Node {
 public:
  static constexpr std::uint8_t kRingOpacity = 190;
  static constexpr std::uint8_t kDotOpacity = 170;

  // Autoreleased, or null when the setup fails.
  static LastMoveMarks* create();

  // The seat's move from `from` over the holes `through` to `to`; replaces any marks shown.
  void show(int seatIndex, engine::Vec2 from, const std::vector<engine::Vec2>& through,
            engine::Vec2 to);
  void clear();
  bool isShown() const { return !rings.empty(); }
  int getSeatIndex() const { return seat; }
  // Non-owning, children: the start hole's ring first, then the landing hole's.
  const std::vector<engine::Sprite*>& getRings() const { return rings; }
  const std::vector<engine::Sprite*>& getDots() const { return dots; }

 protected:
  LastMoveMarks() = default;
  ~LastMoveMarks() override = default;

 private:
  engine::Sprite* addMark(const char* frame, engine::Vec2 at, std::uint8_t opacity);

  int seat = -1;
  std::vector<engine::Sprite*> rings;
  std::vector<engine::Sprite*> dots;
};
