#include "engine/backends/sdl/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/audio/AudioDriverChoice.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::optional<std::string> soundCards() {
  std::ifstream in("/proc/asound/cards");
  if (!in)
    return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Before SDL picks a driver: leave out those that cannot play on this machine.
void chooseDrivers() {
#ifdef SDL_HINT_AUDIODRIVER
  std::vector<std::string> compiledIn;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
    compiledIn.emplace_back(SDL_GetAudioDriver(i));
  const std::string drivers = audioDriversToTry(
      compiledIn, [](const char* name) { return std::getenv(name); }, soundCards());
  if (!drivers.empty())
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
#endif
}

}  // namespace

MixerDevice::MixerDevice() {
  chooseDrivers();
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_) {
    Log::error("Audio", "no audio subsystem: %s", SDL_GetError());
    return;
  }
  // Mix_Init only loads optional decoders; WAV needs none, so a failure here is no reason to stop.
  decoders_ = Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  opened_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (!opened_) {
    Log::error("Audio", "cannot open the audio device: %s", Mix_GetError());
  }
}

MixerDevice::~MixerDevice() {
  if (opened_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  if (decoders_ != 0) {
    Mix_Quit();
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

}  // namespace engine
