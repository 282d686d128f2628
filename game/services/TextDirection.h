#pragma once

#include "engine/render/Label.h"

// Whether texts in this language (ISO 639-1) run right to left.
bool isRightToLeftLanguage(const char* language);

// Whether the loaded texts read right to left (Arabic).
bool textsRunRightToLeft();

// Lines of a wrapped label start on the reading side: the right one for right-to-left texts.
void alignToReadingSide(engine::Label* label);
