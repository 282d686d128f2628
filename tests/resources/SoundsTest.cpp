#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "tests/resources/RgbaImage.h"

namespace resource_checks {
namespace {

struct SoundCase {
  const char* path;
  double minSeconds;
  double maxSeconds;
};

class SoundTest : public ::testing::TestWithParam<SoundCase> {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      openError = SDL_GetError();
      return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      openError = Mix_GetError();
      return;
    }
    opened = true;
  }

  static void TearDownTestSuite() {
    if (opened) {
      Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void SetUp() override {
    if (!opened) {
      FAIL() << "audio device: " << openError;
    }
  }

  static inline bool opened = false;
  static inline std::string openError;
};

// Samples of a decoded chunk, which the mixer converts to its own format (16-bit, two channels).
struct Decoded {
  std::vector<std::int16_t> samples;
  int channels = 0;
  int rate = 0;
  double seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

std::optional<Decoded> decode(const std::string& path, std::string& error) {
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()),
                                                             Mix_FreeChunk);
  if (!chunk) {
    error = path + ": " + Mix_GetError();
    return std::nullopt;
  }
  Decoded out;
  Uint16 format = 0;
  Mix_QuerySpec(&out.rate, &format, &out.channels);
  const auto* data = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  out.samples.assign(data, data + chunk->alen / sizeof(std::int16_t));
  return out;
}

TEST_P(SoundTest, DecodesWithASensibleLengthAndNoClipping) {
  std::string error;
  auto sound = decode(resourcePath(GetParam().path), error);
  ASSERT_TRUE(sound) << error;
  EXPECT_GE(sound->seconds(), GetParam().minSeconds) << GetParam().path;
  EXPECT_LE(sound->seconds(), GetParam().maxSeconds) << GetParam().path;
  int peak = 0;
  for (std::int16_t s : sound->samples) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  }
  EXPECT_GT(peak, 3000) << GetParam().path << " is almost silent";
  EXPECT_LT(peak, 32600) << GetParam().path << " clips";
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundTest,
                         ::testing::Values(SoundCase{"sounds/bgm.mp3", 30, 90},
                                           SoundCase{"sounds/effect_button.mp3", 0.02, 0.5},
                                           SoundCase{"sounds/effect_alert.mp3", 0.1, 1.5},
                                           SoundCase{"sounds/effect_wrong.wav", 0.1, 1.0},
                                           SoundCase{"sounds/effect_human_player.mp3", 0.1, 1.5},
                                           SoundCase{"sounds/effect_marble.mp3", 0.02, 0.5},
                                           SoundCase{"sounds/effect_rank.mp3", 0.3, 3.0}),
                         [](const ::testing::TestParamInfo<SoundCase>& soundInfo) {
                           std::string name = soundInfo.param.path;
                           name = name.substr(name.find('/') + 1);
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

// The music loops: it must start and end quietly, or every loop would click.
TEST_F(SoundTest, MusicStartsAndEndsQuietly) {
  std::string error;
  auto music = decode(resourcePath("sounds/bgm.mp3"), error);
  ASSERT_TRUE(music) << error;
  const std::size_t edge = static_cast<std::size_t>(music->rate * music->channels / 200);  // 5 ms
  ASSERT_GT(music->samples.size(), 4 * edge);
  auto loudest = [&](std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(music->samples[i])));
    }
    return peak;
  };
  EXPECT_LT(loudest(0, edge), 1200);
  EXPECT_LT(loudest(music->samples.size() - edge, music->samples.size()), 1200);
}

}  // namespace
}  // namespace resource_checks
