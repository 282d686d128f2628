#pragma once

namespace engine {

namespace keys {
// The Android back key; the desktop maps Escape and Backspace to it.
inline constexpr int kBack = 6;
}  // namespace keys

struct KeyEvent {
  int keyCode = 0;
};

}  // namespace engine
