/*
 * Drives a RecordingAudioEngine through plays, pauses, volume changes and stops, and compares the
 * states it reports and the calls it lists with exact expectations. The ids returned by play()
 * link the steps: a refused play gives kInvalidId, and the others are used to control and query
 * one sound each. The second test carries an id across shutDown() to show that it stays dead.
 */
#include "engine/platform/RecordingAudioEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Call = RecordingAudioEngine::Call;
using State = AudioEngine::State;

TEST(RecordingAudioEngine, RecordsCallsAndKeepsState) {
  RecordingAudioEngine audio;
  audio.setPlayable([](const std::string& file) { return file.rfind("sounds/", 0) == 0; });
  const AudioId music = audio.play("sounds/bgm_game.mp3", true, 1.0f);
  const AudioId missing = audio.play("nowhere.mp3", false, 1.0f);
  const AudioId effect = audio.play("sounds/effect_button.mp3", false, 2.0f);
  EXPECT_EQ(missing, AudioEngine::kInvalidId);
  audio.pause(music);
  EXPECT_EQ(audio.state(music), State::Paused);
  EXPECT_EQ(audio.state(effect), State::Playing);
  EXPECT_FLOAT_EQ(audio.volume(effect), 1.0f);
  audio.resume(music);
  audio.setVolume(music, 0.5f);
  audio.finish(effect);
  EXPECT_EQ(audio.state(effect), State::Stopped);
  audio.stop(music);
  EXPECT_EQ(audio.state(music), State::Stopped);

  // The comparison is element by element, so order counts. The refused play is listed too,
  // finish() adds no entry, and the effect asked for at volume 2.0 is listed at 1.0.
  const std::vector<Call> expected = {
      {"play", music, "sounds/bgm_game.mp3", true, 1.0f},
      {"play", AudioEngine::kInvalidId, "nowhere.mp3", false, 1.0f},
      {"play", effect, "sounds/effect_button.mp3", false, 1.0f},
      {"pause", music, "", false, 0.0f},
      {"resume", music, "", false, 0.0f},
      {"setVolume", music, "", false, 0.5f},
      {"stop", music, "", false, 0.0f},
  };
  EXPECT_EQ(audio.calls(), expected);
  const std::vector<std::string> started = {"sounds/bgm_game.mp3", "sounds/effect_button.mp3"};
  EXPECT_EQ(audio.startedFiles(), started);
}

TEST(RecordingAudioEngine, IdsAreNotReusedAcrossShutDown) {
  RecordingAudioEngine audio;
  const AudioId first = audio.play("a.wav", true, 1.0f);
  audio.shutDown();
  EXPECT_EQ(audio.state(first), State::Stopped);
  const AudioId second = audio.play("a.wav", true, 1.0f);
  EXPECT_NE(first, second);
  // A stale id must reach nothing: if shutDown() restarted the numbering, this stop would silence
  // the second sound.
  audio.stop(first);
  EXPECT_EQ(audio.state(second), State::Playing);
  audio.stopAll();
  EXPECT_EQ(audio.state(second), State::Stopped);
  EXPECT_EQ(audio.play("", false, 1.0f), AudioEngine::kInvalidId);
}

}  // namespace
}  // namespace engine
