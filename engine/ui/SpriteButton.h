#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/MenuButton.h"

namespace engine {

// A button shown by one of three images: the normal image, the pressed image while it is
// pressed, the disabled image while it is disabled. A missing pressed or disabled image
// shows the normal image instead. Its content size is the normal image's.
//
// The images are children of the button (any node, usually sprites). Each gets the anchor
// (0, 0), so position (0, 0) fills the button; positions and scales stay as the caller set
// them. Other children (a caption) stay visible in every state.
class SpriteButton : public MenuButton {
 public:
  // Returns nullptr, with a log line, without a normal image.
  static SpriteButton* create(Node* normal, Node* pressed = nullptr, Node* disabled = nullptr);
  using MenuButton::init;
  bool init(Node* normal, Node* pressed, Node* disabled);

  void setNormalImage(Node* image);
  void setPressedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* normalImage() const { return normal_; }
  Node* pressedImage() const { return pressed_; }
  Node* disabledImage() const { return disabled_; }
  // The image on show now.
  Node* shownImage() const;

 protected:
  void refreshLook() override;

 private:
  void swapImage(Node*& slot, Node* image);

  // Non-owning: the images are children.
  Node* normal_ = nullptr;
  Node* pressed_ = nullptr;
  Node* disabled_ = nullptr;
};

}  // namespace engine
