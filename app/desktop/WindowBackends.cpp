/*
 * Installs the process-wide services, and lends the backends record objects that a WindowBackends
 * owns, taking them out again in its destructor.
 */
#include "app/desktop/WindowBackends.h"

#include "engine/backends/sdl/BackendServices.h"
#include "engine/backends/sdl/WindowView.h"
#include "engine/core/Backends.h"
#include "engine/platform/Files.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/QXTools.h"

#include <ctime>
#include <memory>

namespace zelmo::desktop {

void installPlatformServices() {
  engine::sdl::installBackendServices();
  QXTools::setWallClock([] { return static_cast<double>(std::time(nullptr)); });
}

WindowBackends::WindowBackends(engine::sdl::DesktopWindow& window, const HostAnswers& answers,
                               HostActions& actions)
    : audio_(engine::files()) {
  fillHostTable(hostTable_, answers, actions);
  engine::changeBackends([this, &window](engine::Backends& backends) {
    backends.audio = &audio_;
    backends.jni = &hostTable_;
    // The factory stays in the record after the constructor returns and refers to the window
    // itself, so the window must outlive this object.
    backends.viewFactory = [&window](const std::string& title) {
      return std::make_unique<engine::sdl::WindowView>(window, title);
    };
  });
}

WindowBackends::~WindowBackends() {
  QXSoundEngine::releaseInstance();
  // This body runs before the members are destroyed, so the record no longer points at them when
  // they go.
  engine::changeBackends([](engine::Backends& backends) {
    backends.audio = nullptr;
    backends.jni = nullptr;
    backends.viewFactory = nullptr;
  });
}

}  // namespace zelmo::desktop
