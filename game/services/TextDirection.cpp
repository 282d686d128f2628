/*
 * Turns the language of the loaded texts into layout choices, asked afresh on each call.
 */
#include "game/services/TextDirection.h"

#include <cstring>

#include "game/services/QXTextManager.h"

bool isRightToLeftLanguage(const char* language) {
  // The match is exact and case-sensitive: "ar" is found, "AR" or "ar-EG" is not.
  for (const char* code : {"ar", "fa", "he", "ur"}) {
    if (std::strcmp(language, code) == 0)
      return true;
  }
  return false;
}

bool textsRunRightToLeft() {
  return isRightToLeftLanguage(QXTextManager::getInstance()->getTextLanguage().c_str());
}

void alignToReadingSide(engine::Label* label) {
  if (label != nullptr && textsRunRightToLeft())
    label->setAlignment(engine::HorizontalAlignment::Right);
}

engine::ButtonMenu::RowOrder readingRowOrder() {
  return textsRunRightToLeft() ? engine::ButtonMenu::RowOrder::RightToLeft
                               : engine::ButtonMenu::RowOrder::LeftToRight;
}

float mirroredForReading(float rate) {
  // 0.9 becomes 0.1, while 0.5 stays in the middle.
  return textsRunRightToLeft() ? 1.0f - rate : rate;
}
