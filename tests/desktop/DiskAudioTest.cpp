#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backends/sdl/audio/SdlMixerAudioEngine.h"
#include "engine/platform/Files.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/ResourceNames.h"
#include "tests/platform/TempDir.h"

namespace zelmo::desktop {
namespace {

// Samples of the raw file the disk driver writes (signed 16-bit, as the mixer opens it) that
// stand out of silence.
int loudSamples(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  int loud = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    std::int16_t sample = 0;
    std::memcpy(&sample, bytes.data() + i, sizeof sample);
    if (sample > 256 || sample < -256)
      ++loud;
  }
  return loud;
}

// The desktop program's sound path with SDL's disk driver, which writes what would reach the
// speakers into a file. Waiting is real time here: the driver writes at the pace of playback.
class DiskAudioTest : public ::testing::Test {
 protected:
  DiskAudioTest() : output_(folder_.file("speakers.raw")), audio_(headless_.files()) {
    // Read when the mixer opens the device, at the first sound.
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    headless_.setAudioEngine(&audio_);
  }
  ~DiskAudioTest() override {
    QXSoundEngine::releaseInstance();
    headless_.setAudioEngine(nullptr);
    audio_.shutDown();
  }

  const engine::test::TempDir folder_;
  const std::string output_;
  engine::test::HeadlessEngine headless_;
  engine::SdlMixerAudioEngine audio_;
};

TEST_F(DiskAudioTest, AnEffectPlayedThroughTheSoundEngineWritesSamplesThatAreNotSilent) {
  QXSoundEngine::getInstance()->playEffect(res::sound::kButton);
  int loud = 0;
  for (int waited = 0; waited < 5000 && loud == 0; waited += 100) {
    SDL_Delay(100);
    loud = loudSamples(output_);
  }
  EXPECT_GT(loud, 0) << "only silence in " << output_;
}

TEST_F(DiskAudioTest, WithTheSoundSwitchOffOnlySilenceIsWritten) {
  QXSoundEngine::getInstance()->setSoundEnable(false);
  // A sound that is certain to play keeps the device open, at volume 0.
  const engine::AudioId quiet = audio_.play(res::sound::kButton, true, 0.0f);
  QXSoundEngine::getInstance()->playEffect(res::sound::kButton);
  SDL_Delay(500);
  EXPECT_NE(quiet, engine::AudioEngine::kInvalidId);
  std::error_code error;
  EXPECT_GT(std::filesystem::file_size(output_, error), 0u);
  EXPECT_EQ(loudSamples(output_), 0);
}

}  // namespace
}  // namespace zelmo::desktop
