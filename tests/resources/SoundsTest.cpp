/*
 * Decodes the game's sounds through SDL_mixer and checks their length, loudness and, for the
 * music, the quiet ends that looping needs. The fixture opens one audio device per test suite,
 * because decoding converts to the format of the open device; when that fails, each of its tests
 * fails with the stored error. The case table feeds the parameterized test, and the last test,
 * which needs no device, compares that table with the list of sound names.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "game/services/ResourceNames.h"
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
    // The final 0 keeps a driver already set in the environment; otherwise the dummy driver lets
    // the tests run without sound hardware. SDL reads the variable during initialisation, so it
    // must be set first.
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
      // A fatal failure in SetUp makes the framework skip the test body, so decode never runs
      // without a device.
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
  // Samples of both channels are interleaved, hence the division by channels: 88200 samples / 2 /
  // 44100 Hz = 1 second.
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
  // The length is in bytes, so 8 bytes give 4 samples. They are copied because the chunk is freed
  // on return.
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

const SoundCase kSoundCases[] = {
    SoundCase{res::sound::kBgm, 30, 90},           SoundCase{res::sound::kButton, 0.02, 0.5},
    SoundCase{res::sound::kAlert, 0.1, 1.5},       SoundCase{res::sound::kWrong, 0.1, 1.0},
    SoundCase{res::sound::kHumanPlayer, 0.1, 1.5}, SoundCase{res::sound::kMarble, 0.02, 0.5},
    SoundCase{res::sound::kRank, 0.3, 3.0},
};

INSTANTIATE_TEST_SUITE_P(Sounds, SoundTest, ::testing::ValuesIn(kSoundCases),
                         [](const ::testing::TestParamInfo<SoundCase>& soundInfo) {
                           std::string name = soundInfo.param.path;
                           // Test names may hold only letters, digits and underscores. A path
                           // without a slash stays whole, since npos + 1 wraps to 0.
                           name = name.substr(name.find('/') + 1);
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

// The music loops: it must start and end quietly, or every loop would click.
TEST_F(SoundTest, MusicStartsAndEndsQuietly) {
  std::string error;
  auto music = decode(resourcePath(res::sound::kBgm), error);
  ASSERT_TRUE(music) << error;
  const std::size_t edge = static_cast<std::size_t>(music->rate * music->channels / 200);  // 5 ms
  // At 44100 Hz in stereo the edge is 441 samples; this length keeps the two windows apart and the
  // subtraction below from wrapping.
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

TEST(SoundNames, EveryNamedSoundHasACase) {
  for (const char* name : res::kSounds) {
    bool found = false;
    for (const SoundCase& c : kSoundCases) {
      found = found || std::string(c.path) == name;
    }
    EXPECT_TRUE(found) << name << " has no case in the sound table";
  }
}

}  // namespace
}  // namespace resource_checks
