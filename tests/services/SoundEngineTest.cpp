/*
 * Checks QXSoundEngine by the calls it makes on a recording audio engine, so starts, stops, pauses
 * and volumes can be read back without playing a sound. Tests act through sound() and look at the
 * result through started(), lastId() and stateOf(). The sound switch governs music and effects
 * together, and each of these has its own switch too. Music is stopped and started anew by its
 * switches, while looping effects are paused and resumed. The singleton is released after each
 * test and in restartProcess(), so that the next use builds it again from the settings store.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/ArrivingFiles.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "game/services/QXSoundEngine.h"

namespace services::test {
namespace {

using Call = engine::RecordingAudioEngine::Call;
const std::string kMusic = "sounds/bgm.mp3";
const std::string kOther = "sounds/other.mp3";
const std::string kEffect = "sounds/effect_button.mp3";

// A sound engine on a recorder and a store file of the test's; restartProcess() is a new run
// over the same file.
class SoundEngineTest : public ::testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so the singleton goes while the
  // headless engine is still there.
  ~SoundEngineTest() override { QXSoundEngine::releaseInstance(); }

  // Fetched anew at each use, because restartProcess() releases the instance and a pointer kept
  // across it would dangle.
  QXSoundEngine* sound() { return QXSoundEngine::getInstance(); }
  void restartProcess() {
    // The old instance goes before the store is reopened; the next sound() then reads its switches
    // from the reopened store.
    QXSoundEngine::releaseInstance();
    headless_.reopenSettings();
  }
  std::vector<std::string> started() const { return audio_.startedFiles(); }
  // Gives the id of the newest recorded call, so at least one call must exist. Keep the id in a
  // variable before starting another sound, or it will name the later one.
  engine::AudioId lastId() const { return audio_.calls().back().id; }
  engine::AudioEngine::State stateOf(engine::AudioId id) const { return audio_.state(id); }

  // Must stay declared before audio_, which is bound to its recorder: members are initialised in
  // the order of their declaration.
  engine::test::HeadlessEngine headless_;
  engine::RecordingAudioEngine& audio_ = headless_.audio();
  engine::SettingsStore* store() { return &headless_.settings(); }
};

TEST_F(SoundEngineTest, AFreshStoreHasEverySwitchOn) {
  EXPECT_TRUE(sound()->isSoundEnable());
  EXPECT_TRUE(sound()->isBGMEnable());
  EXPECT_TRUE(sound()->isEffectEnable());
}

TEST_F(SoundEngineTest, TheSameMusicIsNotRestartedButIsAfterStopBgm) {
  sound()->playBgm(kMusic, true);
  const engine::AudioId first = lastId();
  sound()->playBgm(kMusic, true);
  EXPECT_EQ(started(), std::vector<std::string>{kMusic});
  EXPECT_EQ(stateOf(first), engine::AudioEngine::State::Playing);

  // Stopping also forgets the current name, so the same music counts as new and takes the new loop
  // flag, here false.
  sound()->stopBgm();
  EXPECT_EQ(stateOf(first), engine::AudioEngine::State::Stopped);
  sound()->playBgm(kMusic, false);
  EXPECT_EQ(started(), (std::vector<std::string>{kMusic, kMusic}));
  EXPECT_EQ(audio_.calls().back(), (Call{"play", lastId(), kMusic, false, 1.0f}));
}

TEST_F(SoundEngineTest, OtherMusicReplacesTheCurrentOne) {
  sound()->playBgm(kMusic, true);
  const engine::AudioId first = lastId();
  sound()->playBgm(kOther, true);
  EXPECT_EQ(stateOf(first), engine::AudioEngine::State::Stopped);
  EXPECT_EQ(stateOf(lastId()), engine::AudioEngine::State::Playing);
}

TEST_F(SoundEngineTest, MusicAskedForWhileItsSwitchIsOffStartsWhenTheSwitchComesOn) {
  // A request made while the switch is off is kept with its loop flag; the recorded call below
  // must still have loop set to true.
  sound()->setBGMEnable(false);
  sound()->playBgm(kMusic, true);
  EXPECT_TRUE(started().empty());
  sound()->setBGMEnable(true);
  EXPECT_EQ(started(), std::vector<std::string>{kMusic});
  EXPECT_EQ(audio_.calls().back(), (Call{"play", lastId(), kMusic, true, 1.0f}));
}

TEST_F(SoundEngineTest, EmptyMusicStopsAndForgetsIt) {
  sound()->playBgm(kMusic, true);
  const engine::AudioId first = lastId();
  sound()->playBgm("", true);
  EXPECT_EQ(stateOf(first), engine::AudioEngine::State::Stopped);
  // Switching the sound off and on restarts remembered music, so a list of starts that does not
  // grow proves the name was forgotten.
  sound()->setSoundEnable(false);
  sound()->setSoundEnable(true);
  EXPECT_EQ(started(), std::vector<std::string>{kMusic});
}

TEST_F(SoundEngineTest, SoundOffAndOnRestartsTheMusicAtFullVolume) {
  sound()->playBgm(kMusic, true);
  // The volume belongs to the sound now playing. The restart is a new play with a new id, so 0.3
  // is not carried over and it begins at 1.0.
  sound()->setBgmVolume(0.3f);
  EXPECT_FLOAT_EQ(audio_.volume(lastId()), 0.3f);
  sound()->setSoundEnable(false);
  EXPECT_EQ(stateOf(lastId()), engine::AudioEngine::State::Stopped);
  sound()->setSoundEnable(true);
  EXPECT_EQ(started(), (std::vector<std::string>{kMusic, kMusic}));
  EXPECT_FLOAT_EQ(audio_.volume(lastId()), 1.0f);
}

TEST_F(SoundEngineTest, EffectsNeedBothTheSoundAndTheEffectSwitch) {
  struct Case {
    bool sound, effect, plays;
  };
  const Case cases[] = {
      {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    // The recorder is emptied for each case, so started() shows this round alone. Both switches
    // are set each time, which keeps a case independent of the one before; the empty name must add
    // no start in any of them.
    audio_.clearCalls();
    sound()->setSoundEnable(c.sound);
    sound()->setEffectEnable(c.effect);
    sound()->playEffect(kEffect);
    sound()->playEffect("");
    EXPECT_EQ(started(), c.plays ? std::vector<std::string>{kEffect} : std::vector<std::string>{})
        << c.sound << c.effect;
  }
}

// The browser brings the sounds after the first frame: the menu's music waits for its file,
// and the clicks before it are silent rather than errors.
TEST_F(SoundEngineTest, SoundsOnTheirWayPlayNothingAndTheMusicStartsOnceTheyArrive) {
  // The files are declared as on their way before anything asks for them, since otherwise the
  // requests would count as ordinary ones.
  engine::ArrivingFiles::expect({kMusic, kEffect});
  sound()->playBgm(kMusic, true);
  sound()->playEffect(kEffect);
  sound()->playLoopEffect(kEffect);
  sound()->stopLoopEffect(kEffect);
  EXPECT_TRUE(started().empty());
  // The files are marked as arrived first, and then the sound engine is told. The second
  // soundsArrived() must not start the music twice, and the effects asked for earlier are not made
  // up for.
  engine::ArrivingFiles::arrived({kMusic, kEffect});
  sound()->soundsArrived();
  sound()->soundsArrived();
  EXPECT_EQ(started(), std::vector<std::string>{kMusic});
  EXPECT_EQ(audio_.calls().back(), (Call{"play", lastId(), kMusic, true, 1.0f}));
}

TEST_F(SoundEngineTest, ArrivedSoundsStartNoMusicWhileItsSwitchIsOff) {
  engine::ArrivingFiles::expect({kMusic});
  // The request meets two obstacles, a missing file and a switch that is off; removing the first
  // must not get round the second.
  sound()->setBGMEnable(false);
  sound()->playBgm(kMusic, true);
  engine::ArrivingFiles::arrived({kMusic});
  sound()->soundsArrived();
  EXPECT_TRUE(started().empty());
}

TEST_F(SoundEngineTest, ALoopingEffectPlaysOncePerNameAndStopsByName) {
  sound()->playLoopEffect(kEffect);
  sound()->playLoopEffect(kEffect);
  EXPECT_EQ(started(), std::vector<std::string>{kEffect});
  const engine::AudioId id = lastId();
  EXPECT_TRUE(audio_.calls().back().loop);
  // Stopping a name that is not looping leaves the running loop alone. Once kEffect itself is
  // stopped its name is free again, so the next request makes a second start.
  sound()->stopLoopEffect(kOther);
  EXPECT_EQ(stateOf(id), engine::AudioEngine::State::Playing);
  sound()->stopLoopEffect(kEffect);
  EXPECT_EQ(stateOf(id), engine::AudioEngine::State::Stopped);
  sound()->playLoopEffect(kEffect);
  EXPECT_EQ(started().size(), 2u);
}

TEST_F(SoundEngineTest, SwitchesPauseAndResumeLoopingEffects) {
  sound()->playLoopEffect(kEffect);
  // The same id is followed through both switches: a loop is paused and taken up again, not
  // replaced by a new play.
  const engine::AudioId id = lastId();
  sound()->setSoundEnable(false);
  EXPECT_EQ(stateOf(id), engine::AudioEngine::State::Paused);
  sound()->setSoundEnable(true);
  EXPECT_EQ(stateOf(id), engine::AudioEngine::State::Playing);
  sound()->setEffectEnable(false);
  EXPECT_EQ(stateOf(id), engine::AudioEngine::State::Paused);
  sound()->setEffectEnable(true);
  EXPECT_EQ(stateOf(id), engine::AudioEngine::State::Playing);
}

TEST_F(SoundEngineTest, BackgroundPausesMusicAndLoopsAndForegroundResumesThem) {
  sound()->playBgm(kMusic, true);
  const engine::AudioId music = lastId();
  sound()->playLoopEffect(kEffect);
  const engine::AudioId loop = lastId();
  sound()->pauseAll();
  EXPECT_EQ(stateOf(music), engine::AudioEngine::State::Paused);
  EXPECT_EQ(stateOf(loop), engine::AudioEngine::State::Paused);
  sound()->resumeAll();
  EXPECT_EQ(stateOf(music), engine::AudioEngine::State::Playing);
  EXPECT_EQ(stateOf(loop), engine::AudioEngine::State::Playing);
  // Still two starts, one for the music and one for the loop: resuming continues the old sounds.
  EXPECT_EQ(started().size(), 2u);
}

TEST_F(SoundEngineTest, RestartShutsTheAudioDownAndStartsTheMusicAgain) {
  sound()->playBgm(kMusic, true);
  sound()->playLoopEffect(kEffect);
  sound()->restart();
  std::vector<std::string> actions;
  for (const Call& call : audio_.calls())
    actions.push_back(call.action);
  // The two first plays are the music and the loop; restart() adds the stop, the shutdown and one
  // play. That last play is the music with its loop flag, so the looping effect is not started
  // again.
  EXPECT_EQ(actions, (std::vector<std::string>{"play", "play", "stop", "shutDown", "play"}));
  EXPECT_EQ(audio_.calls().back().file, kMusic);
  EXPECT_TRUE(audio_.calls().back().loop);
}

TEST_F(SoundEngineTest, WithoutAnAudioEngineNothingPlaysAndNothingBreaks) {
  // The audio engine is taken away before the first sound() call, so the singleton never meets the
  // recorder in this test.
  headless_.setAudioEngine(nullptr);
  sound()->playBgm(kMusic, true);
  sound()->playEffect(kEffect);
  sound()->playLoopEffect(kEffect);
  sound()->setSoundEnable(false);
  sound()->setSoundEnable(true);
  sound()->restart();
  EXPECT_TRUE(audio_.calls().empty());
}

TEST_F(SoundEngineTest, SwitchesOutliveARestartOfTheStore) {
  // One change made in one run, with the switches the next run must read. The steps build on each
  // other: each begins with the store left by the one before, so their order matters.
  struct Step {
    const char* what;
    void (*change)(QXSoundEngine*);
    bool sound, music, effect;  // as read by the next run
  };
  const Step steps[] = {
      {"sound off", [](QXSoundEngine* s) { s->setSoundEnable(false); }, false, true, true},
      {"music off", [](QXSoundEngine* s) { s->setBGMEnable(false); }, false, false, true},
      // The effect switch alone is not saved...
      {"effects off", [](QXSoundEngine* s) { s->setEffectEnable(false); }, false, false, true},
      // ...it goes with the next switch that saves.
      {"effects off, then sound on",
       [](QXSoundEngine* s) {
         // Sound has been stored as off since the first step, so turning it on is a real change
         // and saves, taking the effect switch along. The music stays off from the second step.
         s->setEffectEnable(false);
         s->setSoundEnable(true);
       },
       true, false, false},
      {"saveData",
       [](QXSoundEngine* s) {
         // Turning the music on saves before the effect switch changes, so saveData() is needed to
         // store the effect switch as well.
         s->setBGMEnable(true);
         s->setEffectEnable(true);
         s->saveData();
       },
       true, true, true},
  };
  for (const Step& step : steps) {
    step.change(sound());
    restartProcess();
    EXPECT_EQ(sound()->isSoundEnable(), step.sound) << step.what;
    EXPECT_EQ(sound()->isBGMEnable(), step.music) << step.what;
    EXPECT_EQ(sound()->isEffectEnable(), step.effect) << step.what;
  }
}

TEST_F(SoundEngineTest, ASwitchSetToItsValueDoesNotTouchTheStore) {
  // Both switches are already on in a fresh store, so setting them on changes nothing and no key
  // is written.
  sound()->setSoundEnable(true);
  sound()->setBGMEnable(true);
  EXPECT_FALSE(store()->contains(data_IsSoundEnable));
  sound()->setSoundEnable(false);
  EXPECT_TRUE(store()->contains(data_IsSoundEnable));
  // One real change writes more than its own switch: the effect key appears too, though that
  // switch was not touched.
  EXPECT_TRUE(store()->contains(data_IsEffectEnable));
}

}  // namespace
}  // namespace services::test
