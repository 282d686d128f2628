/*
 * Plays WAV and MP3 data through the SDL_mixer engine and checks what each id reports and
 * controls. The fixture writes the sounds into a temporary folder, and the engine looks them up
 * through a Files object rooted there. A looping sound takes the mixer's one music stream when
 * that is free and a channel otherwise, so the order of play() calls decides which of the two a
 * test exercises. Looping sounds do not run out by themselves, which keeps the state checks
 * independent of timing.
 */
#include "engine/backends/sdl/audio/SdlMixerAudioEngine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "tests/platform/LogCapture.h"
#include "tests/platform/TempDir.h"
#include "tests/platform/WavFile.h"

namespace engine {
namespace {

using State = AudioEngine::State;

class SdlMixerAudioEngineTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so resources exists when files takes its path.
  // The body runs after all three are built and only then fills the folder. The 0 passed to setenv
  // keeps an SDL_AUDIODRIVER that is already set.
  SdlMixerAudioEngineTest() : files({resources.path().string()}, {}), audio(files) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    resources.write("sounds/effect_button.wav", test::makeWav(22050, 2205));
    resources.write("sounds/bgm_menu.wav", test::makeWav(22050, 22050));
    resources.write("sounds/broken.wav", "RIFF\x10\0\0\0WAVEjunk");
    resources.write("sounds/broken.mp3", std::string(600, '\x5a'));
    // Binary mode and the copy through rdbuf() keep the MP3 bytes unchanged on their way into the
    // temporary folder.
    std::ifstream mp3(ZELMO_PLATFORM_FIXTURES "/tone.mp3", std::ios::binary);
    std::ostringstream bytes;
    bytes << mp3.rdbuf();
    resources.write("sounds/effect_button.mp3", bytes.str());
  }

  // The order matters on teardown as well: audio goes first, then files, and the folder last, so
  // the engine never outlives what it was built from.
  test::TempDir resources;
  Files files;
  SdlMixerAudioEngine audio;
};

TEST_F(SdlMixerAudioEngineTest, MissingOrUndecodableFilesGiveTheInvalidId) {
  // Besides missing and damaged files, the list has an empty name, a folder and a path that climbs
  // out of the resource folder.
  const char* names[] = {"sounds/missing.mp3", "",       "sounds/broken.wav",
                         "sounds/broken.mp3",  "sounds", "../x.wav"};
  for (const char* name : names) {
    // A new capture for each name means every failure has to log for itself; one shared capture
    // would pass after the first line.
    test::LogCapture capture;
    EXPECT_EQ(audio.play(name, false, 1.0f), AudioEngine::kInvalidId) << name;
    EXPECT_FALSE(capture.lines.empty()) << name;
  }
  EXPECT_EQ(audio.state(AudioEngine::kInvalidId), State::Stopped);
}

TEST_F(SdlMixerAudioEngineTest, PlaysMp3AndWavAtTheSameTime) {
  const AudioId music = audio.play("sounds/bgm_menu.wav", true, 1.0f);
  const AudioId effect = audio.play("sounds/effect_button.mp3", true, 0.5f);
  const AudioId wavEffect = audio.play("sounds/effect_button.wav", true, 1.0f);
  ASSERT_NE(music, AudioEngine::kInvalidId);
  ASSERT_NE(effect, AudioEngine::kInvalidId);
  ASSERT_NE(wavEffect, AudioEngine::kInvalidId);
  EXPECT_NE(music, effect);
  EXPECT_NE(effect, wavEffect);
  EXPECT_EQ(audio.state(music), State::Playing);
  EXPECT_EQ(audio.state(effect), State::Playing);
  EXPECT_EQ(audio.state(wavEffect), State::Playing);
}

TEST_F(SdlMixerAudioEngineTest, ControlsEachIdOnItsOwn) {
  const AudioId first = audio.play("sounds/bgm_menu.wav", true, 1.0f);
  const AudioId second = audio.play("sounds/bgm_menu.wav", true, 0.25f);
  EXPECT_FLOAT_EQ(audio.volume(second), 0.25f);
  audio.pause(first);
  EXPECT_EQ(audio.state(first), State::Paused);
  EXPECT_EQ(audio.state(second), State::Playing);
  audio.resume(first);
  EXPECT_EQ(audio.state(first), State::Playing);
  // Volumes are clamped to 0 to 1, so 3.0 reads back as 1.0 and -1.0 as 0.0.
  audio.setVolume(first, 3.0f);
  EXPECT_FLOAT_EQ(audio.volume(first), 1.0f);
  audio.setVolume(first, -1.0f);
  EXPECT_FLOAT_EQ(audio.volume(first), 0.0f);
  audio.stop(first);
  EXPECT_EQ(audio.state(first), State::Stopped);
  EXPECT_EQ(audio.state(second), State::Playing);
  EXPECT_FLOAT_EQ(audio.volume(first), 0.0f);
  // Resume acts on paused sounds; a stopped id must not come back to life.
  audio.resume(first);
  EXPECT_EQ(audio.state(first), State::Stopped);
  audio.stopAll();
  EXPECT_EQ(audio.state(second), State::Stopped);
}

TEST_F(SdlMixerAudioEngineTest, AStoppedIdDoesNotControlTheSoundOnItsChannel) {
  const AudioId old = audio.play("sounds/bgm_menu.wav", true, 1.0f);
  audio.stop(old);
  // The new sound can take the place the old one has just left, so an engine that mapped ids
  // straight to channels would let the old id stop or pause it.
  const AudioId fresh = audio.play("sounds/bgm_menu.wav", true, 1.0f);
  audio.stop(old);
  audio.pause(old);
  EXPECT_EQ(audio.state(fresh), State::Playing);
  EXPECT_EQ(audio.state(old), State::Stopped);
}

TEST_F(SdlMixerAudioEngineTest, MoreSoundsThanChannelsAllPlay) {
  std::vector<AudioId> ids;
  // SDL_mixer sets up 8 channels by default, fewer than these 40 sounds need. All of them loop, so
  // none can end early and free a channel for a later one.
  for (int i = 0; i < 40; ++i) {
    ids.push_back(audio.play("sounds/effect_button.wav", true, 1.0f));
  }
  for (AudioId id : ids) {
    ASSERT_NE(id, AudioEngine::kInvalidId);
    EXPECT_EQ(audio.state(id), State::Playing) << id;
  }
}

TEST_F(SdlMixerAudioEngineTest, PastTheLastChannelPlayGivesTheInvalidIdAndStopsNothing) {
  // The first looping sound takes the music stream; the channels hold the rest.
  std::vector<AudioId> ids{audio.play("sounds/bgm_menu.wav", true, 1.0f)};
  // With the music stream taken, these 256 sounds fill the channels exactly, and the next play()
  // is the first that must fail. It may not make room by cutting off a sound that is already
  // playing.
  for (int i = 0; i < 256; ++i) {
    ids.push_back(audio.play("sounds/effect_button.wav", true, 1.0f));
    ASSERT_NE(ids.back(), AudioEngine::kInvalidId) << i;
  }
  test::LogCapture capture;
  EXPECT_EQ(audio.play("sounds/effect_button.wav", true, 1.0f), AudioEngine::kInvalidId);
  EXPECT_EQ(capture.lines.size(), 1u);
  for (AudioId id : ids) {
    EXPECT_EQ(audio.state(id), State::Playing) << id;
  }
  // ids[0] is the music, so ids[8] is a sound on a channel; stopping it frees one place for the
  // next play(). Its neighbour ids[9] must not notice.
  audio.stop(ids[8]);
  const AudioId again = audio.play("sounds/effect_button.wav", false, 0.5f);
  ASSERT_NE(again, AudioEngine::kInvalidId);
  EXPECT_FLOAT_EQ(audio.volume(again), 0.5f);
  EXPECT_EQ(audio.state(ids[9]), State::Playing);
}

// Regression: the music was decoded whole into memory before it could start.
TEST_F(SdlMixerAudioEngineTest, TheMusicStreamsAndIsControlledByItsIdLikeAnyOther) {
  const AudioId music = audio.play("sounds/bgm_menu.wav", true, 0.5f);
  ASSERT_NE(music, AudioEngine::kInvalidId);
  EXPECT_EQ(Mix_PlayingMusic(), 1) << "the looping sound is the mixer's music";
  const AudioId effect = audio.play("sounds/effect_button.wav", false, 1.0f);
  EXPECT_EQ(audio.state(effect), State::Playing);
  EXPECT_FLOAT_EQ(audio.volume(music), 0.5f);
  audio.setVolume(music, 0.25f);
  // Passing -1 reads the music volume without changing it. MIX_MAX_VOLUME is 128, so 0.25 must
  // arrive at the mixer as 32.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
  audio.pause(music);
  EXPECT_EQ(audio.state(music), State::Paused);
  EXPECT_EQ(audio.state(effect), State::Playing);
  audio.resume(music);
  EXPECT_EQ(audio.state(music), State::Playing);
  // A second looping sound while the music plays goes onto a channel.
  const AudioId second = audio.play("sounds/bgm_menu.wav", true, 1.0f);
  EXPECT_EQ(audio.state(second), State::Playing);
  audio.stop(music);
  EXPECT_EQ(audio.state(music), State::Stopped);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(audio.state(second), State::Playing);
  // The stop above freed the music stream while the second sound stayed on its channel, so this
  // looping sound becomes the mixer's music again.
  const AudioId next = audio.play("sounds/bgm_menu.wav", true, 1.0f);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  audio.stop(music);
  EXPECT_EQ(audio.state(next), State::Playing) << "an old id controls nothing new";
  audio.stopAll();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlMixerAudioEngineTest, AMusicFileThatCannotBeReadGivesTheInvalidIdWithALogLine) {
  // Looping is what sends these names down the music path; the earlier test of bad files plays
  // them without a loop. Here exactly one log line is allowed.
  for (const char* name : {"sounds/broken.mp3", "sounds/broken.wav", "sounds/missing.mp3"}) {
    test::LogCapture capture;
    EXPECT_EQ(audio.play(name, true, 1.0f), AudioEngine::kInvalidId) << name;
    EXPECT_EQ(capture.lines.size(), 1u) << name;
  }
}

TEST_F(SdlMixerAudioEngineTest, StartsAgainAfterShutDown) {
  const AudioId before = audio.play("sounds/bgm_menu.wav", true, 1.0f);
  audio.shutDown();
  EXPECT_EQ(audio.state(before), State::Stopped);
  // A second shutDown() with nothing left open must do no harm, and play() must still be able to
  // start the engine again.
  audio.shutDown();
  const AudioId after = audio.play("sounds/bgm_menu.wav", true, 1.0f);
  ASSERT_NE(after, AudioEngine::kInvalidId);
  EXPECT_NE(after, before);
  EXPECT_EQ(audio.state(after), State::Playing);
  EXPECT_EQ(audio.state(before), State::Stopped);
}

}  // namespace
}  // namespace engine
