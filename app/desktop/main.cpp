#include "app/desktop/ApplicationFactory.h"
#include "app/desktop/DesktopOptions.h"
#include "engine/backends/sdl/BackendServices.h"
#include "engine/backends/sdl/DesktopLoop.h"
#include "engine/backends/sdl/DesktopWindow.h"
#include "engine/backends/sdl/HeadlessCapture.h"
#include "engine/backends/sdl/WindowView.h"
#include "engine/core/Stage.h"
#include "engine/core/View.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Log.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

int runInWindow(const zelmo::desktop::DesktopOptions& options) {
  engine::sdl::DesktopWindow window("Zelmo", options.frameSize);
  if (!window.ok()) {
    std::fputs("zelmo: no window could be opened; --screenshot FILE works without a display\n",
               stderr);
    return 1;
  }
  engine::setViewFactory([&window](const std::string& title) {
    return std::make_unique<engine::sdl::WindowView>(window, title);
  });
  std::unique_ptr<engine::Application> application = zelmo::desktop::makeApplication();
  const int code = engine::sdl::DesktopLoop(window, *application).run();
  // The scenes go while the window's renderer still exists.
  engine::Stage::instance().reset();
  engine::setViewFactory(nullptr);
  return code;
}

int runHeadless(const zelmo::desktop::DesktopOptions& options) {
  std::unique_ptr<engine::Application> application = zelmo::desktop::makeApplication();
  const bool written = engine::sdl::captureAfter(*application, options.frameSize,
                                                 options.afterSeconds, options.screenshotPath);
  engine::Stage::instance().reset();
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const zelmo::desktop::ParsedOptions parsed = zelmo::desktop::parseDesktopOptions(arguments);
  if (!parsed.options) {
    std::fprintf(stderr, "zelmo: %s\n\n%s", parsed.error.c_str(),
                 zelmo::desktop::usageText().c_str());
    return 2;
  }
  if (parsed.options->showHelp) {
    std::fputs(zelmo::desktop::usageText().c_str(), stdout);
    return 0;
  }
  // Before anything reads the settings store or the language.
  if (!parsed.options->dataDir.empty()) {
    const zelmo::desktop::DataDirCheck dataDir =
        zelmo::desktop::checkDataDir(parsed.options->dataDir);
    if (dataDir.folder.empty()) {
      std::fprintf(stderr, "zelmo: %s\n", dataDir.error.c_str());
      return 2;
    }
    engine::DataDir::setOverride(dataDir.folder);
  }
  if (!parsed.options->language.empty())
    engine::DeviceLanguage::setOverride(parsed.options->language);
  engine::sdl::installBackendServices();
  return parsed.options->screenshotPath.empty() ? runInWindow(*parsed.options)
                                                : runHeadless(*parsed.options);
}
