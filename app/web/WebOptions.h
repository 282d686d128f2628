#pragma once

#include "app/desktop/DesktopOptions.h"
#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelmo::web {

// What the game runs with in a page. The arguments come from the page's address (?lang=ja
// becomes --lang ja) and are checked one by one by the desktop's parser; a wrong one is logged
// and dropped alone. A language is read as browsers write it (pt-BR is pt, EN is en). What they
// leave open the page decides: the frame is the canvas in the screen's pixels (and follows it), the
// language the browser's, the notch the safe-area inset. Flags that name files (--screenshot,
// --data-dir) have no meaning in a page and are refused.
desktop::DesktopOptions optionsForPage(const std::vector<std::string_view>& arguments,
                                       engine::Size canvasCssSize, double pixelRatio, bool notch,
                                       const std::string& browserLanguage);

}  // namespace zelmo::web
