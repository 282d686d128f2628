#pragma once

#include "app/desktop/HostAnswers.h"
#include "app/desktop/HostTable.h"
#include "engine/backends/sdl/DesktopWindow.h"
#include "engine/backends/sdl/audio/SdlMixerAudioEngine.h"
#include "engine/platform/NativeJniTable.h"

namespace zelmo::desktop {

// What both programs install before the game starts, window or not: SDL's image decoder and text
// engine, and the platform's wall clock for QXTools::qxDaysFrom1970.
void installPlatformServices();

// The backends of a program with a window, the desktop's or the page's: SDL_mixer's audio, the
// host table filled with the host's answers and actions, and views on the window. They sit in
// the backends record while this lives; the game's sound singleton goes before the audio engine
// it plays through.
class WindowBackends {
 public:
  WindowBackends(engine::sdl::DesktopWindow& window, const HostAnswers& answers,
                 HostActions& actions);
  WindowBackends(const WindowBackends&) = delete;
  WindowBackends& operator=(const WindowBackends&) = delete;
  ~WindowBackends();

 private:
  engine::SdlMixerAudioEngine audio_;
  engine::NativeJniTable hostTable_;
};

}  // namespace zelmo::desktop
