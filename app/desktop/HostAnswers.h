#pragma once

#include <array>
#include <string>

namespace zelmo::desktop {

// What the desktop host answers where a phone's host would ask its own configuration.
struct HostAnswers {
  static constexpr int kSwitchCount = 5;
  // By index: splash screen, banner, about button, more-games button, rate button.
  std::array<bool, kSwitchCount> switches{true, false, true, true, true};
  std::string ageText;  // empty: the game shows its own default
  bool notch = false;

  bool operator==(const HostAnswers&) const = default;
};

}  // namespace zelmo::desktop
