/*
 * Adds zoom feedback to a button drawn by one label. Press and release each replace the running
 * zoom, found by its tag, and both aim at scales derived from restingScale_, which is recorded
 * only when no zoom is running.
 */
#include "engine/ui/LabelButton.h"

#include "engine/actions/ScaleTo.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr int kZoomActionTag = 0x5A00;
}

LabelButton* LabelButton::create(Label* label) {
  return createAutoreleased<LabelButton>(label);
}

bool LabelButton::init(Label* label) {
  if (!label || label->parent()) {
    Log::warn("ui", "a label button needs a label that has no parent yet");
    return false;
  }
  if (!MenuButton::init())
    return false;
  label_ = label;
  enabledTint_ = label->color();
  label_->setAnchorPoint({0, 0});
  label_->setPosition(0, 0);
  addChild(label_);
  fitLabel();
  return true;
}

void LabelButton::setString(const std::string& text) {
  if (!label_)
    return;
  label_->setString(text);
  fitLabel();
}

void LabelButton::fitLabel() {
  setContentSize(label_->contentSize());
}

void LabelButton::zoomTo(float scale) {
  stopActionByTag(kZoomActionTag);
  Action* zoom = ScaleTo::create(kZoomSeconds, scale);
  zoom->setTag(kZoomActionTag);
  runAction(zoom);
}

// Pressed again at 1.1 during a shrink to 1, the button still grows to 1.2; taking 1.1 as the
// resting scale would give 1.32 and creep up with repeated taps.
void LabelButton::press() {
  if (!isEnabled() || isPressed())
    return;
  // A shrink still under way started from the resting scale; keep that one.
  if (!actionByTag(kZoomActionTag))
    restingScale_ = scale();
  MenuButton::press();
  zoomTo(restingScale_ * kPressedZoom);
}

void LabelButton::unpress() {
  if (!isPressed())
    return;
  MenuButton::unpress();
  zoomTo(restingScale_);
}

void LabelButton::activate() {
  if (!isEnabled())
    return;
  // The release before a click usually has a shrink under way, which would otherwise keep changing
  // the scale after the snap.
  if (actionByTag(kZoomActionTag)) {
    stopActionByTag(kZoomActionTag);
    setScale(restingScale_);
  }
  runCallback();
}

void LabelButton::refreshLook() {
  if (!label_)
    return;
  label_->setColor(isEnabled() ? enabledTint_ : kDisabledTint);
}

}  // namespace engine
