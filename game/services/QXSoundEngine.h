#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/AudioEngine.h"

namespace engine {
class SettingsStore;
}

// Settings store keys of the three switches; the texts are those earlier versions stored.
extern const char* const data_IsSoundEnable;
extern const char* const data_IsBGMEnable;
extern const char* const data_IsEffectEnable;

// Every sound of the game. Music plays only while the sound and music switches are on, effects
// only while the sound and effect switches are on. The current music is remembered, also while
// it cannot play, so a switch turned back on starts it again. One per process.
class QXSoundEngine : public engine::Ref {
 public:
  static QXSoundEngine* getInstance();
  static void releaseInstance();
  // Sounds play through engine::audioEngine() (none installed: nothing plays) and the switches
  // are kept in engine::settingsStore().

  void readData();
  void saveData();

  void playBgm(const std::string& file, bool loop);
  void stopBgm();
  void setBgmVolume(float volume);
  void playEffect(const std::string& file);
  void playLoopEffect(const std::string& file);
  void stopLoopEffect(const std::string& file);

  void setSoundEnable(bool on);
  void setBGMEnable(bool on);
  // Not saved until the next setSoundEnable, setBGMEnable or saveData.
  void setEffectEnable(bool on);
  bool isSoundEnable() const { return soundEnable_; }
  bool isBGMEnable() const { return bgmEnable_; }
  bool isEffectEnable() const { return effectEnable_; }

  // While the application is in the background: the music and the effects pause, and
  // go on where they were on return (as far as the switches still allow).
  void pauseAll();
  void resumeAll();

  // Shuts the audio engine down (every sound stops) and starts the music again.
  void restart();

  // A sound file still on its way (engine::ArrivingFiles) plays as a missing one: not at all.
  // Once the host's sounds have arrived, the music asked for meanwhile starts.
  void soundsArrived();

 protected:
  ~QXSoundEngine() override;

 private:
  QXSoundEngine() = default;

  bool musicAllowed() const { return soundEnable_ && bgmEnable_; }
  bool effectsAllowed() const { return soundEnable_ && effectEnable_; }
  bool musicPlays() const { return bgmId_ != engine::AudioEngine::kInvalidId; }
  void stopMusic();
  engine::AudioId play(const std::string& file, bool loop);
  void pauseLoopEffects();
  void resumeLoopEffects();

  bool soundEnable_ = true;
  bool bgmEnable_ = true;
  bool effectEnable_ = true;
  std::string bgmFile_;
  engine::AudioId bgmId_ = engine::AudioEngine::kInvalidId;
  bool bgmLoop_ = false;
  bool musicWaits_ = false;  // for its file, still on its way
  std::map<std::string, engine::AudioId> loopEffects_;
  std::vector<engine::AudioId> oneShotEffects_;  // may have ended since
};

// The click that every button handler, and a tap on the board, plays first.
void playClick();
