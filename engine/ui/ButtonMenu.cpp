/*
 * Follows one touch at a time from press to release and activates the button it began on if it
 * also ends there. Entering the scene hooks up the touch callbacks, and leaving it unhooks them. A
 * touch id and a button handle are the shared state; they are set when a touch begins and cleared
 * together by dropTracked(), whether the touch ends, is cancelled, or the menu is disabled or
 * exits. Laying buttons out in a row is independent of this.
 */
#include "engine/ui/ButtonMenu.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/TouchSupport.h"

namespace engine {

ButtonMenu* ButtonMenu::create() {
  return createAutoreleased<ButtonMenu>();
}

bool ButtonMenu::init() {
  return Node::init();
}

void ButtonMenu::setEnabled(bool enabled) {
  enabled_ = enabled;
  // With the touch id cleared, the rest of a touch already under way is ignored, so its release
  // activates nothing.
  if (!enabled_)
    dropTracked();
}

void ButtonMenu::onEnter() {
  Node::onEnter();
  listener_ = listenForTouches(this);
  listener_->onBegan = [this](const Touch& touch, const TouchEvent&) {
    return onTouchBegan(touch);
  };
  listener_->onMoved = [this](const Touch& touch, const TouchEvent&) { onTouchMoved(touch); };
  listener_->onEnded = [this](const Touch& touch, const TouchEvent&) { onTouchEnded(touch); };
  listener_->onCancelled = [this](const Touch&, const TouchEvent&) { dropTracked(); };
}

void ButtonMenu::onExit() {
  stopListening(listener_);
  dropTracked();
  Node::onExit();
}

namespace {

// A caption drawn outside its button (under the round icons of a panel) is read as part of
// the button, and a player taps it as such.
bool touches(const MenuButton& button, Vec2 worldPoint) {
  if (contentContains(button, worldPoint))
    return true;
  for (const Node* child : button.children()) {
    if (child->isVisible() && dynamic_cast<const Label*>(child) != nullptr &&
        contentContains(*child, worldPoint))
      return true;
  }
  return false;
}

}  // namespace

MenuButton* ButtonMenu::buttonAt(Vec2 worldPoint) const {
  // Walked backwards, so that of overlapping buttons the one drawn last, on top, wins. Hidden or
  // disabled ones are passed over and the touch can reach a button beneath.
  const std::vector<Node*> ordered = childrenInDrawOrder();
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    auto* button = dynamic_cast<MenuButton*>(*it);
    if (button && button->isVisible() && button->isEnabled() && touches(*button, worldPoint))
      return button;
  }
  return nullptr;
}

bool ButtonMenu::onTouchBegan(const Touch& touch) {
  if (!enabled_ || touchId_)
    return false;
  MenuButton* button = buttonAt(touch.location);
  if (!button)
    return false;
  touchId_ = touch.id;
  tracked_.reset(button);
  button->press();
  return true;
}

void ButtonMenu::onTouchMoved(const Touch& touch) {
  if (touchId_ != touch.id || !tracked_)
    return;
  // Sliding onto another button only releases the first; tracking never moves over, and sliding
  // back presses it again.
  if (buttonAt(touch.location) == tracked_.get()) {
    tracked_->press();
  } else {
    tracked_->unpress();
  }
}

void ButtonMenu::onTouchEnded(const Touch& touch) {
  if (touchId_ != touch.id)
    return;
  // This copy keeps the button alive once dropTracked() lets go of it. Activation comes last, when
  // tracking is already clear, so a handler may disable the menu without disturbing a touch still
  // in progress. The parent test rules out a button taken out of the menu during the touch.
  const Handle<MenuButton> button = tracked_;
  const bool over = button && button->parent() == this && buttonAt(touch.location) == button.get();
  dropTracked();
  if (over)
    button->activate();
}

void ButtonMenu::dropTracked() {
  if (tracked_)
    tracked_->unpress();
  tracked_.reset();
  touchId_.reset();
}

void ButtonMenu::arrangeInRow(float gap, RowOrder order) {
  std::vector<MenuButton*> buttons;
  for (Node* child : children()) {
    if (auto* button = dynamic_cast<MenuButton*>(child))
      buttons.push_back(button);
  }
  if (buttons.empty())
    return;
  if (order == RowOrder::RightToLeft)
    std::reverse(buttons.begin(), buttons.end());
  auto widthOf = [](const MenuButton* b) {
    return b->contentSize().width * std::fabs(b->scaleX());
  };
  // The early return on an empty list keeps size() - 1 from wrapping round. Widths 100 and 60 with
  // a gap of 20 total 180, so the row starts at -90; with centred anchors the buttons land at -40
  // and 60.
  float total = gap * static_cast<float>(buttons.size() - 1);
  for (const MenuButton* button : buttons)
    total += widthOf(button);
  float left = -total / 2;
  for (MenuButton* button : buttons) {
    const float width = widthOf(button);
    // A mirrored button has its anchor measured from the other edge.
    const float anchorX =
        button->scaleX() < 0 ? 1 - button->anchorPoint().x : button->anchorPoint().x;
    button->setPosition(left + width * anchorX, 0);
    left += width + gap;
  }
}

}  // namespace engine
