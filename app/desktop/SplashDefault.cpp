/*
 * Resolves the device language as the game does, then tests the result for Chinese.
 */
#include "app/desktop/SplashDefault.h"

#include "game/services/QXTextLanguage.h"

namespace zelmo::desktop {

bool splashShownByDefault(const std::optional<std::string>& deviceLanguage) {
  return QXTextLanguage::forDevice(deviceLanguage).textLanguage == "zh";
}

}  // namespace zelmo::desktop
