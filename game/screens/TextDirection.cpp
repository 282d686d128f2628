/*
 * Aligns labels to the right for right-to-left languages, asking the text manager on each call and
 * leaving other labels untouched.
 */
#include "game/screens/TextDirection.h"

#include "game/match/MatchLayout.h"
#include "game/services/QXTextManager.h"

bool textsRunRightToLeft() {
  return isRightToLeftLanguage(QXTextManager::getInstance()->getTextLanguage().c_str());
}

void alignToReadingSide(engine::Label* label) {
  if (label != nullptr && textsRunRightToLeft())
    label->setAlignment(engine::HorizontalAlignment::Right);
}
