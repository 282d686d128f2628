#include "app/web/WebOptions.h"

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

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

// The page's flags one by one (each with its value), so that one wrong flag drops only itself.
// A language is read as the browser writes it (pt-BR, EN) and kept as its code (pt, en).
std::vector<std::string> acceptedFlags(const std::vector<std::string_view>& arguments) {
  std::vector<std::string> accepted;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::vector<std::string> one{std::string(arguments[i])};
    if (i + 1 < arguments.size() && arguments[i + 1].substr(0, 2) != "--")
      one.emplace_back(arguments[++i]);
    if (one[0] == "--lang" && one.size() == 2) {
      const std::optional<std::string> code = engine::DeviceLanguage::parse(one[1]);
      if (!code) {
        engine::Log::error("web", "the page's lang=%s names no language; the browser's is used",
                           one[1].c_str());
        continue;
      }
      one[1] = *code;
    }
    if (given(std::vector<std::string_view>(accepted.begin(), accepted.end()), one[0])) {
      engine::Log::error("web", "the page's option %s is given twice; the first one counts",
                         one[0].c_str());
      continue;
    }
    std::vector<std::string_view> alone(one.begin(), one.end());
    const desktop::ParsedOptions parsed = desktop::parseDesktopOptions(alone);
    std::string fault = parsed.options ? "" : parsed.error;
    if (parsed.options &&
        (!parsed.options->screenshotPath.empty() || !parsed.options->dataDir.empty() ||
         parsed.options->showHelp || parsed.options->showVersion))
      fault = "the page takes no file names, help or version";
    if (!fault.empty()) {
      engine::Log::error("web", "the page's option %s is ignored: %s", one[0].c_str(),
                         fault.c_str());
      continue;
    }
    accepted.insert(accepted.end(), one.begin(), one.end());
  }
  return accepted;
}

}  // namespace

desktop::DesktopOptions optionsForPage(const std::vector<std::string_view>& arguments,
                                       engine::Size canvasCssSize, double pixelRatio, bool notch,
                                       const std::string& browserLanguage) {
  const std::vector<std::string> flags = acceptedFlags(arguments);
  std::vector<std::string_view> accepted(flags.begin(), flags.end());
  desktop::ParsedOptions parsed = desktop::parseDesktopOptions(accepted);
  if (!parsed.options) {
    engine::Log::error("web", "the page's options are ignored: %s", parsed.error.c_str());
    accepted.clear();
    parsed = desktop::parseDesktopOptions(accepted);
  }
  desktop::DesktopOptions options = *parsed.options;
  if (!given(accepted, "--size") && !given(accepted, "--device")) {
    const double ratio = pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1.0;
    options.frameSize = {screenPixels(canvasCssSize.width, ratio),
                         screenPixels(canvasCssSize.height, ratio)};
    options.frameFollowsWindow = true;
  }
  if (options.language.empty())
    options.language = engine::DeviceLanguage::parse(browserLanguage).value_or("en");
  if (!given(accepted, "--notch"))
    options.host.notch = notch;
  // One rule with the desktop: the splash and its advisory only where the game speaks Chinese.
  desktop::settleSplashSwitch(options, options.language);
  return options;
}

}  // namespace zelmo::web
