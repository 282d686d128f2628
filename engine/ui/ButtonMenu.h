#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/TouchListener.h"
#include "engine/ui/MenuButton.h"

namespace engine {

// A node whose MenuButton children receive touches. While it is in the running scene it
// listens with scene-graph priority and swallows the touches that begin on one of its
// enabled, visible buttons (the front-most one wins); other touches pass on.
//
// One touch at a time: the button under the finger when it comes down is pressed; it looks
// pressed while the finger is over it and normal while it is not; lifting the finger over
// it releases and then activates it, lifting it elsewhere (or a cancelled touch) only
// releases it. Touches never move on to another button.
//
// Children that are not MenuButtons are drawn but take no touches and are not arranged.
class ButtonMenu : public Node {
 public:
  static ButtonMenu* create();
  bool init() override;

  // A disabled menu lets every touch through and releases its pressed button.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // The button held by the current touch (pressed or not), or nullptr.
  MenuButton* trackedButton() const { return tracked_.get(); }

  enum class RowOrder { LeftToRight, RightToLeft };

  // Lines the buttons up in the order they were added, from the left (or, for a
  // right-to-left reading order, from the right), `gap` points apart, the row centred on the
  // menu's origin and every button's anchor on the x axis. Widths are content widths times
  // horizontal scale.
  void arrangeInRow(float gap, RowOrder order = RowOrder::LeftToRight);

  void onEnter() override;
  void onExit() override;

 private:
  MenuButton* buttonAt(Vec2 worldPoint) const;
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  void dropTracked();

  Handle<TouchListener> listener_;
  Handle<MenuButton> tracked_;
  std::optional<int> touchId_;
  bool enabled_ = true;
};

}  // namespace engine
