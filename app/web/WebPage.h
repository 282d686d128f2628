#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace zelmo::web {

// What the game asks of the page it runs in (app/web/site/pre.js holds the page's side).
namespace page {

// The canvas's size in CSS pixels, and the screen's pixels per CSS pixel.
engine::Size canvasSize();
double pixelRatio();
// True when the screen has a notch or a cut-out at the top (a CSS safe-area inset there).
bool hasNotch();
// True when the player asked the system for less motion (prefers-reduced-motion).
bool prefersReducedMotion();
// The browser's preferred language, such as "de-AT"; empty when it names none.
std::string browserLanguage();
// The page speaks the game's language (an ISO 639-1 code): its lang and its direction.
void setLanguage(const std::string& code);
// Tells a screen reader what happened (the page's ARIA live region).
void announce(const std::string& message);
// Copies the settings folder to the browser's lasting storage (queued behind a running copy).
void syncStorage();
// The first frame is on the screen: the loading screen goes, and the files that the first
// screen does not need begin to come.
void firstFrameShown();
// The resource names ("res/zelmo.png") that come after the first frame (app/web/site/loader.js).
std::vector<std::string> laterFiles();
// The names of the later files written since the last call.
std::vector<std::string> takeArrivedFiles();
// Leaves the page, as quitting a phone's app leaves it.
void leave();
// The browser's own modal dialogs.
bool confirm(const std::string& message);
void alert(const std::string& message);

}  // namespace page

}  // namespace zelmo::web
