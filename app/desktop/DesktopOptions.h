#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo::desktop {

// What the desktop program was asked to do.
struct DesktopOptions {
    engine::Size frameSize{1080, 2400};  // the phone's screen in pixels
    std::string screenshotPath;          // empty: open a window
    double afterSeconds = 0;
    bool showHelp = false;
};

struct ParsedOptions {
    std::optional<DesktopOptions> options;  // empty when the command line is wrong
    std::string error;
};

// Every argument is checked strictly: unknown flags, missing values, sizes that are not
// exactly WIDTHxHEIGHT within 16..8192, and times that are not plain numbers are refused.
ParsedOptions parseDesktopOptions(const std::vector<std::string_view>& arguments);

std::string usageText();

}  // namespace zelmo::desktop
