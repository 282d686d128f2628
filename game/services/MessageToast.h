#pragma once

#include <string>

#include "engine/core/Node.h"

// White text on a black box, centred on the toast's position. From the moment it enters a
// scene it stays for its duration and then removes itself, at once, without fading.
class MessageToast : public engine::Node {
 public:
  static MessageToast* create();
  bool init() override;

  // Once, before the toast is added to a scene. Texts wider than 0.6 of the window wrap.
  void setData(std::string text, float duration);
  float getDuration() const { return duration_; }

  void onEnter() override;

  static constexpr float kFontSize = 46;
  static constexpr float kMaxWidthRate = 0.6f;
  static constexpr float kBoxRate = 1.2f;
  static constexpr float kDefaultDuration = 4.0f;

 protected:
  ~MessageToast() override = default;

 private:
  float duration_ = kDefaultDuration;
};
