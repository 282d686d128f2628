/*
 * Turns the page's arguments into desktop options and fills what they leave open from the browser:
 * canvas size, language and notch. Explicit flags win over the browser's values.
 */
#include "app/web/WebOptions.h"

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace zelmo::web {

namespace {

// Compares whole arguments, so the flag must stand alone as its own entry.
bool given(const std::vector<std::string_view>& arguments, std::string_view flag) {
  return std::find(arguments.begin(), arguments.end(), flag) != arguments.end();
}

// 390 CSS pixels at a ratio of 3 give 1170; a canvas of width 0 gives 16, and the upper limit is
// 8192.
float screenPixels(float cssPixels, double ratio) {
  const double pixels = std::round(static_cast<double>(cssPixels) * ratio);
  return static_cast<float>(std::clamp(pixels, 16.0, 8192.0));
}

}  // namespace

desktop::DesktopOptions optionsForPage(const std::vector<std::string_view>& arguments,
                                       engine::Size canvasCssSize, double pixelRatio, bool notch,
                                       const std::string& browserLanguage) {
  std::vector<std::string_view> accepted = arguments;
  desktop::ParsedOptions parsed = desktop::parseDesktopOptions(accepted);
  if (parsed.options &&
      (!parsed.options->screenshotPath.empty() || !parsed.options->dataDir.empty() ||
       parsed.options->showHelp || parsed.options->showVersion)) {
    // Replacing the result with an error sends these flags down the same path as a parse failure.
    parsed = {std::nullopt, "the page takes no file names, help or version"};
  }
  if (!parsed.options) {
    engine::Log::error("web", "the page's options are ignored: %s", parsed.error.c_str());
    // One bad argument discards them all. Clearing the list also makes the checks below treat
    // every flag as absent, and an empty list must parse, since the result is read unchecked.
    accepted.clear();
    parsed = desktop::parseDesktopOptions(accepted);
  }
  desktop::DesktopOptions options = *parsed.options;
  if (!given(accepted, "--size") && !given(accepted, "--device")) {
    // A zero, negative or non-finite ratio counts as 1.
    const double ratio = pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1.0;
    options.frameSize = {screenPixels(canvasCssSize.width, ratio),
                         screenPixels(canvasCssSize.height, ratio)};
  }
  // An unusable browser language falls back to English, so the splash rule below has a language to
  // work with.
  if (options.language.empty())
    options.language = engine::DeviceLanguage::parse(browserLanguage).value_or("en");
  if (!given(accepted, "--notch"))
    options.host.notch = notch;
  // One rule with the desktop: the splash and its advisory only where the game speaks Chinese.
  desktop::settleSplashSwitch(options, options.language);
  return options;
}

}  // namespace zelmo::web
