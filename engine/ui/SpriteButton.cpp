/*
 * Holds up to three child images and shows one by visibility alone. The setters go through
 * swapImage(), which exchanges the child and then calls refreshLook(); state changes in the base
 * class reach the same refresh.
 */
#include "engine/ui/SpriteButton.h"

#include "engine/platform/Log.h"

namespace engine {

SpriteButton* SpriteButton::create(Node* normal, Node* pressed, Node* disabled) {
  return createAutoreleased<SpriteButton>(normal, pressed, disabled);
}

bool SpriteButton::init(Node* normal, Node* pressed, Node* disabled) {
  if (!normal) {
    Log::warn("ui", "a sprite button needs a normal image; none was given");
    return false;
  }
  if (!MenuButton::init())
    return false;
  setNormalImage(normal);
  // swapImage() refuses an image that has a parent, which leaves the slot empty and makes creation
  // fail.
  if (!normal_)
    return false;
  setPressedImage(pressed);
  setDisabledImage(disabled);
  return true;
}

void SpriteButton::swapImage(Node*& slot, Node* image) {
  if (image == slot)
    return;
  // This also keeps one node out of two slots, since the first slot has already become its parent.
  if (image && image->parent()) {
    Log::warn("ui", "a sprite button image already has a parent; ignored");
    return;
  }
  if (slot)
    removeChild(slot);
  slot = image;
  if (slot) {
    slot->setAnchorPoint({0, 0});
    addChild(slot);
  }
  refreshLook();
}

void SpriteButton::setNormalImage(Node* image) {
  if (!image) {
    Log::warn("ui", "a sprite button cannot lose its normal image; ignored");
    return;
  }
  swapImage(normal_, image);
  // A refused image must not change the button's size, so the slot is checked first.
  if (normal_ == image)
    setContentSize(image->contentSize());
}

void SpriteButton::setPressedImage(Node* image) {
  swapImage(pressed_, image);
}

void SpriteButton::setDisabledImage(Node* image) {
  swapImage(disabled_, image);
}

Node* SpriteButton::shownImage() const {
  // A disabled button without a disabled image falls through to the normal one, never to the
  // pressed one.
  if (!isEnabled() && disabled_)
    return disabled_;
  if (isEnabled() && isPressed() && pressed_)
    return pressed_;
  return normal_;
}

void SpriteButton::refreshLook() {
  Node* shown = shownImage();
  for (Node* image : {normal_, pressed_, disabled_}) {
    if (image)
      image->setVisible(image == shown);
  }
}

}  // namespace engine
