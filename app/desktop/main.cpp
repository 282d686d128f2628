#include "app/desktop/AboutText.h"
#include "app/desktop/ApplicationFactory.h"
#include "app/desktop/DesktopHost.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/RecordingHost.h"
#include "app/desktop/WindowBackends.h"
#include "app/desktop/WindowDialogs.h"
#include "engine/backends/sdl/DesktopLoop.h"
#include "engine/backends/sdl/DesktopWindow.h"
#include "engine/backends/sdl/HeadlessCapture.h"
#include "engine/core/Backends.h"
#include "engine/core/Stage.h"
#include "engine/core/View.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "game/services/QXTextLanguage.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// Asks for the end through the event queue, so quitting from a host page takes the same path as
// closing the window.
void requestQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

int runInWindow(const zelmo::desktop::DesktopOptions& options) {
  engine::sdl::DesktopWindow window("Zelmo", options.frameSize, options.renderer);
  if (!window.ok()) {
    std::fputs("zelmo: no window could be opened; --screenshot FILE works without a display\n",
               stderr);
    return 1;
  }
  zelmo::desktop::WindowDialogs dialogs(
      window, QXTextLanguage::forDevice(engine::DeviceLanguage::current()).textLanguage);
  zelmo::desktop::DesktopHost host(dialogs, requestQuit);
  const zelmo::desktop::WindowBackends backends(window, options.host, host);
  std::unique_ptr<engine::Application> application = zelmo::desktop::makeApplication();
  engine::sdl::DesktopLoop loop(window, *application);
  loop.setShowsFrameRate(options.showsFrameRate);
  // The icon (a picture to decode and hand to the window system) can wait for the first frame.
  loop.setAfterFirstFrame([&window] {
    if (const std::string icon = engine::files().fullPath("icons/zelmo.png"); !icon.empty())
      window.setIcon(icon);
  });
  const int code = loop.run();
  // The scenes go while the window's renderer still exists.
  engine::Stage::instance().reset();
  return code;
}

// No window, no sound: the host answers from the flags and shows nothing.
int runHeadless(const zelmo::desktop::DesktopOptions& options) {
  // Declared before the application, so it is destroyed after it and can answer calls until the
  // end.
  zelmo::desktop::RecordingHost host(options.host);
  host.install();
  std::unique_ptr<engine::Application> application = zelmo::desktop::makeApplication();
  // False means that no picture was written, which becomes exit code 1.
  const bool written = engine::sdl::captureAfter(*application, options.frameSize,
                                                 options.afterSeconds, options.screenshotPath);
  engine::Stage::instance().reset();
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Pictures and sheets are megabytes each and come and go with the scenes: kept apart from
  // the heap, a freed one goes back to the system instead of staying resident in its holes.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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
  if (parsed.options->showVersion) {
    std::printf("zelmo %s\n", zelmo::desktop::versionText().c_str());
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
  zelmo::desktop::DesktopOptions options = *parsed.options;
  zelmo::desktop::settleSplashSwitch(options, engine::DeviceLanguage::current());
  zelmo::desktop::installPlatformServices();
  return options.screenshotPath.empty() ? runInWindow(options) : runHeadless(options);
}
