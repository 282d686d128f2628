#pragma once

#include <string>
#include <vector>

#include "engine/core/ColorLayer.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace zelmo::desktop {

// What a host dialog says. The first button is the answer that closing the dialog gives too.
struct DialogText {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  std::string language;  // ISO 639-1 code of the texts; it picks the face of the system font
};

// A host dialog as a phone draws its own: the window dimmed, a card centred on it with the
// title, the message and a row of buttons at the end of the reading direction (the last button
// outermost: right, or left for a right-to-left text). Nodes in design points, drawn over the
// running scene but not part of it; the card owns them.
class DialogCard {
 public:
  DialogCard(const DialogText& text, engine::Vec2 visibleOrigin, engine::Size visibleSize);

  engine::Node* root() const { return root_.get(); }
  const engine::Rect& card() const { return card_; }
  const std::vector<engine::Rect>& buttonAreas() const { return buttonAreas_; }
  // The button whose area holds the point (design points), or -1.
  int buttonAt(engine::Vec2 point) const;
  // Shades the button under the finger; -1 shades none.
  void press(int button);

 private:
  void addButtons(const DialogText& text, float bottom, bool rightToLeft);

  engine::Handle<engine::Node> root_;
  engine::Rect card_;
  std::vector<engine::Rect> buttonAreas_;
  std::vector<engine::Handle<engine::ColorLayer>> shades_;
};

}  // namespace zelmo::desktop
