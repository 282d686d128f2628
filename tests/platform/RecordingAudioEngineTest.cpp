/*
 * Drives an audio engine that keeps a list of the calls made to it and a state for each sound, so
 * that tests can ask for both. A play call returns an id, and later calls and queries go by it.
 * The tests pin which calls are recorded, that ids stay unique across a shutdown, and how many
 * one-shot sounds may play at once.
 */
#include "engine/platform/RecordingAudioEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Call = RecordingAudioEngine::Call;
using State = AudioEngine::State;

TEST(RecordingAudioEngine, RecordsCallsAndKeepsState) {
  RecordingAudioEngine audio;
  // rfind with position 0 is a prefix test: files under sounds/ start, and nowhere.mp3 gets the
  // invalid id.
  audio.setPlayable([](const std::string& file) { return file.rfind("sounds/", 0) == 0; });
  const AudioId music = audio.play("sounds/bgm_game.mp3", true, 1.0f);
  const AudioId missing = audio.play("nowhere.mp3", false, 1.0f);
  const AudioId effect = audio.play("sounds/effect_button.mp3", false, 2.0f);
  EXPECT_EQ(missing, AudioEngine::kInvalidId);
  audio.pause(music);
  EXPECT_EQ(audio.state(music), State::Paused);
  EXPECT_EQ(audio.state(effect), State::Playing);
  // The requested volume of 2 is cut to 1, and the list of calls below holds the cut value too.
  EXPECT_FLOAT_EQ(audio.volume(effect), 1.0f);
  audio.resume(music);
  audio.setVolume(music, 0.5f);
  audio.finish(effect);
  EXPECT_EQ(audio.state(effect), State::Stopped);
  audio.stop(music);
  EXPECT_EQ(audio.state(music), State::Stopped);

  // A refused play is still listed, with the invalid id, while finish and the state queries leave
  // no entry.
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
  // Stopping through the old id must not touch the newer sound.
  audio.stop(first);
  EXPECT_EQ(audio.state(second), State::Playing);
  audio.stopAll();
  EXPECT_EQ(audio.state(second), State::Stopped);
  EXPECT_EQ(audio.play("", false, 1.0f), AudioEngine::kInvalidId);
}

// A long run of one-shot sounds, as a monkey run plays, keeps a bounded number playing: the
// game's sound engine looks at each one it holds at every new one, so with sounds that never
// end the run was quadratic.
TEST(RecordingAudioEngine, AtMostAChannelCountOfOneShotSoundsPlay) {
  RecordingAudioEngine audio;
  const AudioId music = audio.play("bgm.mp3", true, 1.0f);
  std::vector<AudioId> effects;
  for (std::size_t i = 0; i < RecordingAudioEngine::kChannels + 5; ++i)
    effects.push_back(audio.play("effect.wav", false, 1.0f));
  // With five more sounds than channels, the first five, the oldest, have been stopped to make
  // room.
  for (std::size_t i = 0; i < effects.size(); ++i)
    EXPECT_EQ(audio.state(effects[i]), i < 5 ? State::Stopped : State::Playing) << i;
  EXPECT_EQ(audio.state(music), State::Playing) << "a looping sound is not a one-shot";
  // Stopped ones in between do not pile up, and the newest always plays.
  for (int i = 0; i < 10000; ++i) {
    const AudioId id = audio.play("effect.wav", false, 1.0f);
    EXPECT_EQ(audio.state(id), State::Playing);
    if (i % 2 == 0)
      audio.stop(id);
  }
  int playing = 0;
  // 10006 + kChannels sounds were played, counting the music. The last one was not stopped, so the
  // channels are full again and the looping music adds one.
  for (AudioId id = 1; id < 20000; ++id)
    playing += audio.state(id) == State::Playing;
  EXPECT_EQ(playing, static_cast<int>(RecordingAudioEngine::kChannels) + 1);
}

}  // namespace
}  // namespace engine
