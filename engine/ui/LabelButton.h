#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuButton.h"

namespace engine {

// A button made of one label. Press feedback: while pressed it grows to 1.2 times its
// resting scale in 0.1 s; on release it shrinks back in 0.1 s; a click puts it back at its
// resting scale at once, before the callback. While disabled the label is tinted grey.
// Its content size is the label's.
class LabelButton : public MenuButton {
 public:
  static constexpr float kPressedZoom = 1.2f;
  static constexpr float kZoomSeconds = 0.1f;
  static constexpr Rgb kDisabledTint{126, 126, 126};

  // Returns nullptr, with a log line, without a label.
  static LabelButton* create(Label* label);
  using MenuButton::init;
  bool init(Label* label);

  Label* label() const { return label_; }
  // Changes the text and takes the new measured size.
  void setString(const std::string& text);

  void press() override;
  void unpress() override;
  void activate() override;

 protected:
  void refreshLook() override;

 private:
  void zoomTo(float scale);
  void fitLabel();

  Label* label_ = nullptr;  // non-owning: a child
  Rgb enabledTint_;
  float restingScale_ = 1;
};

}  // namespace engine
