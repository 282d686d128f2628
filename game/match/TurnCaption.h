#pragma once

#include "engine/core/Node.h"

namespace engine {
class Label;
}

// The caption under the board that says by colour whose turn it is ("Red's turn"), for matches
// that two or more people play on one device. Hidden while no seat is on turn.
class TurnCaption : public engine::Node {
 public:
  static constexpr float kFontSize = 36;

  // Autoreleased, or null when the setup fails; `room` is the widest it may be.
  static TurnCaption* create(float room);
  bool init() override;

  // The seat index on turn, or -1 to hide the caption.
  void show(int seatIndex);
  int shownSeat() const { return seat; }
  engine::Label* getLabel() const { return label; }

 private:
  explicit TurnCaption(float width) : room(width) {}

  float room;
  int seat = -1;
  engine::Label* label = nullptr;  // non-owning: a child
  float fontSize = kFontSize;
};
