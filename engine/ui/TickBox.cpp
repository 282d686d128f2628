/*
 * Builds a tick box from up to five child pictures and flips it on a tap. The selected, enabled
 * and pressed flags decide which background and tick are visible, so code that changes a flag
 * calls refreshLook() afterwards. touchId_ holds the one touch being followed from its start to
 * its end, cancellation, or the box being disabled or leaving the scene; other touches are ignored
 * meanwhile.
 */
#include "engine/ui/TickBox.h"

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TouchSupport.h"

namespace engine {

TickBox* TickBox::create(const TickBoxImages& images, TickBoxImageSource source) {
  return createAutoreleased<TickBox>(images, source);
}

bool TickBox::init(const TickBoxImages& images, TickBoxImageSource source) {
  if (!Node::init())
    return false;
  setAnchorPoint({0.5f, 0.5f});
  // Backgrounds get z 0 and ticks z 1, so a tick is drawn over whichever background shows. Only
  // this first picture is required; the others may be null from here on.
  background_ = addPicture(images.background, source, 0);
  if (!background_) {
    Log::warn("ui", "tick box background \"%s\" could not be made", images.background.c_str());
    return false;
  }
  const Size size = background_->contentSize();
  setContentSize(size);
  backgroundPressed_ = addPicture(images.backgroundPressed, source, 0);
  backgroundDisabled_ = addPicture(images.backgroundDisabled, source, 0);
  tick_ = addPicture(images.tick, source, 1);
  tickDisabled_ = addPicture(images.tickDisabled, source, 1);
  // All pictures are centred on the plain background's size, so variants of other sizes stay
  // aligned with it.
  for (Node* picture :
       {background_, backgroundPressed_, backgroundDisabled_, tick_, tickDisabled_}) {
    if (picture)
      picture->setPosition(size.width / 2, size.height / 2);
  }
  refreshLook();
  return true;
}

Node* TickBox::addPicture(const std::string& name, TickBoxImageSource source, int z) {
  if (name.empty())
    return nullptr;
  Sprite* sprite =
      source == TickBoxImageSource::File ? Sprite::fromFile(name) : Sprite::fromFrame(name);
  if (!sprite) {
    Log::warn("ui", "tick box picture \"%s\" is missing; left out", name.c_str());
    return nullptr;
  }
  sprite->setAnchorPoint({0.5f, 0.5f});
  addChild(sprite, z);
  return sprite;
}

Node* TickBox::shownBackground() const {
  if (!enabled_ && backgroundDisabled_)
    return backgroundDisabled_;
  if (enabled_ && pressed_ && backgroundPressed_)
    return backgroundPressed_;
  return background_;
}

Node* TickBox::shownTick() const {
  if (!selected_)
    return nullptr;
  if (!enabled_ && tickDisabled_)
    return tickDisabled_;
  return tick_;
}

void TickBox::refreshLook() {
  const Node* back = shownBackground();
  const Node* mark = shownTick();
  for (Node* picture : {background_, backgroundPressed_, backgroundDisabled_}) {
    if (picture)
      picture->setVisible(picture == back);
  }
  // While unselected, mark is null and matches no picture, so both ticks are hidden.
  for (Node* picture : {tick_, tickDisabled_}) {
    if (picture)
      picture->setVisible(picture == mark);
  }
}

void TickBox::setSelected(bool selected) {
  selected_ = selected;
  refreshLook();
}

void TickBox::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Forgetting the touch makes its later move and end fail the id check, so enabling the box again
  // before the finger lifts does not let that touch tick it.
  if (!enabled_) {
    pressed_ = false;
    touchId_.reset();
  }
  refreshLook();
}

void TickBox::onEnter() {
  Node::onEnter();
  touchListener_ = listenForTouches(this);
  touchListener_->onBegan = [this](const Touch& touch, const TouchEvent&) {
    return onTouchBegan(touch);
  };
  touchListener_->onMoved = [this](const Touch& touch, const TouchEvent&) {
    if (touch.id != touchId_)
      return;
    // Sliding off shows the plain background and sliding back shows the pressed one; the touch is
    // followed either way.
    pressed_ = contentContains(*this, touch.location);
    refreshLook();
  };
  touchListener_->onEnded = [this](const Touch& touch, const TouchEvent&) { onTouchEnded(touch); };
  touchListener_->onCancelled = [this](const Touch& touch, const TouchEvent&) {
    if (touch.id != touchId_)
      return;
    pressed_ = false;
    touchId_.reset();
    refreshLook();
  };
}

void TickBox::onExit() {
  stopListening(touchListener_);
  // With the listener gone, no end or cancel will arrive to clear the press, so it is cleared here
  // and the box comes back unpressed.
  pressed_ = false;
  touchId_.reset();
  refreshLook();
  Node::onExit();
}

bool TickBox::onTouchBegan(const Touch& touch) {
  if (!enabled_ || touchId_ || !contentContains(*this, touch.location))
    return false;
  touchId_ = touch.id;
  pressed_ = true;
  refreshLook();
  return true;
}

void TickBox::onTouchEnded(const Touch& touch) {
  if (touch.id != touchId_)
    return;
  const bool over = enabled_ && contentContains(*this, touch.location);
  pressed_ = false;
  touchId_.reset();
  if (over)
    selected_ = !selected_;
  // State and look are final before the listener runs, so it can read isSelected() or change the
  // box again.
  refreshLook();
  if (!over || !listener_)
    return;
  // The handle keeps the box alive if the listener removes it, and the copy lets the listener
  // replace itself.
  Handle<TickBox> keep(this);
  const Listener listener = listener_;
  listener(this, selected_ ? TickBoxEvent::Selected : TickBoxEvent::Unselected);
}

}  // namespace engine
