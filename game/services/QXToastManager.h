#pragma once

#include <string>

#include "engine/core/Geometry.h"

// Short messages over the running scene (z-order 999), each removing itself after its duration.
// Toasts do not wait for each other: a second one is drawn above the first.
class QXToastManager {
 public:
  static constexpr int kToastZOrder = 999;

  // Centred in the window.
  static void showToast(std::string text, float duration);
  // At a point of the scene; with no running scene nothing is shown.
  static void showToast(std::string text, engine::Vec2 position, float duration);
  // The text of a key of the strings file (an empty toast for a missing key).
  static void showToastWithPlist(const std::string& key, float duration);
  static void showToastWithPlist(const std::string& key, engine::Vec2 position, float duration);
};
