#include "engine/backends/sdl/audio/AudioDriverChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/FakeEnvironment.h"

namespace engine {
namespace {

// Every run on a machine without a sound card (a virtual display, CI) printed eight
// "ALSA lib ..." lines, because SDL opened ALSA's default device before giving up.
TEST(AudioDriversToTry, WithoutASoundCardOnlySoundServersAreTried) {
  const std::vector<std::string> sdl = {"pipewire", "pulseaudio", "alsa", "sndio",
                                        "dsp",      "disk",       "dummy"};
  const std::string oneCard =
      " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
      "                      HDA Intel PCH at 0xf7f10000 irq 32\n";
  struct Case {
    const char* what;
    std::map<std::string, std::string> variables;
    std::optional<std::string> cards;
    std::string drivers;  // empty: SDL's own choice
  };
  const Case cases[] = {
      {"no card list", {}, std::nullopt, "pipewire,pulseaudio"},
      {"the kernel says none", {}, "--- no soundcards ---\n", "pipewire,pulseaudio"},
      {"an empty list", {}, "", "pipewire,pulseaudio"},
      {"a card", {}, oneCard, ""},
      {"a driver asked for", {{"SDL_AUDIODRIVER", "dummy"}}, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(audioDriversToTry(sdl, test::FakeEnvironment(c.variables), c.cards), c.drivers)
        << c.what;
  }
  EXPECT_EQ(audioDriversToTry({"pulseaudio", "jack"}, test::FakeEnvironment({}), std::nullopt), "")
      << "nothing to leave out";
}

}  // namespace
}  // namespace engine
