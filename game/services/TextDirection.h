#pragma once

#include "engine/render/Label.h"
#include "engine/ui/ButtonMenu.h"

// Whether texts in this language (ISO 639-1) run right to left.
bool isRightToLeftLanguage(const char* language);

// Whether the loaded texts read right to left (Arabic).
bool textsRunRightToLeft();

// Lines of a wrapped label start on the reading side: the right one for right-to-left texts.
void alignToReadingSide(engine::Label* label);

// The order of a row of buttons whose order means something (confirm before cancel, previous
// before next): from the right for right-to-left texts, as phones mirror them.
engine::ButtonMenu::RowOrder readingRowOrder();

// A place across a picture, as a fraction of its width from the left edge, for the reading
// side: the mirror image for right-to-left texts (a close button moves to the top left).
float mirroredForReading(float rate);
