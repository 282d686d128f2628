#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/TouchListener.h"

namespace engine {

// The pictures of a tick box, by name. An empty name means no such picture.
struct TickBoxImages {
  std::string background;
  std::string backgroundPressed;
  std::string tick;
  std::string backgroundDisabled;
  std::string tickDisabled;
};

enum class TickBoxImageSource { SpriteFrame, File };

enum class TickBoxEvent { Selected, Unselected };

// A box that a tap ticks or unticks. It listens to touches itself (no menu needed) and
// swallows those that begin on it while it is enabled.
//
// Looks: the background, or the pressed background while a finger is down on it, or the
// disabled background while disabled; the tick on top while selected, or the disabled tick
// while disabled. A missing pressed or disabled picture falls back to the plain one. The
// pictures are centred on the box, whose content size is the background's. Anchor (0.5, 0.5).
//
// A tap that ends on the box flips the selection, then runs the listener with the new state.
// setSelected() changes the look only and runs no listener.
class TickBox : public Node {
 public:
  using Listener = std::function<void(TickBox* sender, TickBoxEvent event)>;

  // Returns nullptr, with a log line, when the background picture cannot be made.
  static TickBox* create(const TickBoxImages& images,
                         TickBoxImageSource source = TickBoxImageSource::SpriteFrame);
  using Node::init;
  bool init(const TickBoxImages& images, TickBoxImageSource source);

  void setListener(Listener listener) { listener_ = std::move(listener); }
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isPressed() const { return pressed_; }

  // The background and tick pictures on show now (the tick is nullptr while unselected).
  Node* shownBackground() const;
  Node* shownTick() const;

  void onEnter() override;
  void onExit() override;

 private:
  Node* addPicture(const std::string& name, TickBoxImageSource source, int z);
  void refreshLook();
  bool onTouchBegan(const Touch& touch);
  void onTouchEnded(const Touch& touch);

  // Non-owning: the pictures are children.
  Node* background_ = nullptr;
  Node* backgroundPressed_ = nullptr;
  Node* tick_ = nullptr;
  Node* backgroundDisabled_ = nullptr;
  Node* tickDisabled_ = nullptr;
  Handle<TouchListener> touchListener_;
  Listener listener_;
  bool selected_ = false;
  bool enabled_ = true;
  bool pressed_ = false;
  std::optional<int> touchId_;
};

}  // namespace engine
