#pragma once

#include "app/desktop/HostAnswers.h"
#include "engine/backends/sdl/RendererChoice.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo::desktop {

// What the desktop program was asked to do.
struct DesktopOptions {
  engine::Size frameSize{1080, 2400};  // the phone's screen in pixels
  // The window is the screen itself (a page's canvas without --size or --device): the frame
  // follows its size and the game lays out again. Otherwise the frame stays between bars.
  bool frameFollowsWindow = false;
  std::string screenshotPath;  // empty: open a window
  double afterSeconds = 0;
  std::string dataDir;       // empty: the usual writable folder
  std::string language;      // empty: the language of the environment
  HostAnswers host;          // the host's switches, age text and notch
  bool splashGiven = false;  // --host-switch 0 was given; otherwise the language decides
  engine::sdl::RendererChoice renderer = engine::sdl::RendererChoice::Automatic;
  bool showsFrameRate = false;  // --fps: the frames shown a second, in the log once a second
  bool showHelp = false;
  bool showVersion = false;
};

struct ParsedOptions {
  std::optional<DesktopOptions> options;  // empty when the command line is wrong
  std::string error;
};

// Every argument is checked strictly: unknown flags, missing values, repeated flags, sizes
// that are not exactly WIDTHxHEIGHT within 16..8192, times that are not plain numbers,
// language codes that are not two lower-case letters of ISO 639-1, and folder names that are
// empty, look like a flag, hold control characters or are longer than 4096 bytes are refused.
// --renderer takes auto, software or accelerated, once; --fps takes no value.
// --host-switch takes INDEX=on|off for an index 0..4, each index once; --age-text a text of
// 1 to 32 bytes of UTF-8 without control characters; --notch on|off.
ParsedOptions parseDesktopOptions(const std::vector<std::string_view>& arguments);

// Host switch 0 by the game's language (splashShownByDefault), unless --host-switch 0 set it.
void settleSplashSwitch(DesktopOptions& options, const std::optional<std::string>& deviceLanguage);

struct DataDirCheck {
  std::string folder;  // absolute; empty when refused
  std::string error;
};

// The --data-dir value as an absolute folder name; refused when it names something that
// exists and is not a folder. Nothing is created here.
DataDirCheck checkDataDir(const std::string& value);

std::string usageText();

// WIDTHxHEIGHT in pixels, each side 16..8192; empty for anything else.
std::optional<engine::Size> parseFrameSize(std::string_view text);

}  // namespace zelmo::desktop
