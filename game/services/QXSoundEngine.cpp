/*
 * Plays the game's music and effects through the engine's audio layer, as far as three stored
 * switches allow. Music is held as a remembered file and loop flag plus the id of the running
 * sound; an invalid id means that none runs, and the remembered file lets a switch, a restart or
 * newly arrived files start it again. Looping effects are kept by file name, one-shot effects as a
 * plain list of ids. The switches are read when the instance is set up and must be changed before
 * music is started, because starting checks them.
 */
#include "game/services/QXSoundEngine.h"

#include "engine/core/Backends.h"
#include "engine/platform/ArrivingFiles.h"
#include "engine/platform/ResetHooks.h"
#include "engine/platform/SettingsStore.h"
#include "game/services/ResourceNames.h"
#include "game/services/SingleInstance.h"

// These texts must stay as they are: under a changed key readData finds no stored value and the
// switch falls back to on.
const char* const data_IsSoundEnable = "dalfkalkdga1dlenable";
const char* const data_IsBGMEnable = "datdajfkladhbe2kjahgyuenable";
const char* const data_IsEffectEnable = "datebfakkedh3dgeldenable";

namespace {

SingleInstance<QXSoundEngine> instance;

engine::SettingsStore& store() {
  return engine::settingsStore();
}

// Fetched anew for each use and null when no engine is installed, so callers test it before use.
engine::AudioEngine* audioEngine() {
  return engine::audioEngine();
}

constexpr float kFullVolume = 1.0f;

}  // namespace

const engine::ResetHook kResetSoundEngine("QXSoundEngine", &QXSoundEngine::releaseInstance);

QXSoundEngine* QXSoundEngine::getInstance() {
  // readData is handed over with the factory because the constructor leaves the switches at their
  // defaults.
  return instance.get([] { return new QXSoundEngine(); }, &QXSoundEngine::readData);
}

void QXSoundEngine::releaseInstance() {
  instance.drop();
}

QXSoundEngine::~QXSoundEngine() = default;

void QXSoundEngine::readData() {
  const engine::SettingsStore& settings = store();
  soundEnable_ = settings.getBool(data_IsSoundEnable, true);
  bgmEnable_ = settings.getBool(data_IsBGMEnable, true);
  effectEnable_ = settings.getBool(data_IsEffectEnable, true);
}

void QXSoundEngine::saveData() {
  engine::SettingsStore& settings = store();
  settings.setBool(data_IsSoundEnable, soundEnable_);
  settings.setBool(data_IsBGMEnable, bgmEnable_);
  settings.setBool(data_IsEffectEnable, effectEnable_);
  settings.flush();
}

// Gives kInvalidId when there is no engine or the file is still on its way; musicPlays() reads
// that id as no music.
engine::AudioId QXSoundEngine::play(const std::string& file, bool loop) {
  if (audioEngine() == nullptr || engine::ArrivingFiles::pending(file))
    return engine::AudioEngine::kInvalidId;
  return audioEngine()->play(file, loop, kFullVolume);
}

// Resets the id but keeps bgmFile_ and bgmLoop_, from which the setters and restart() start the
// music again.
void QXSoundEngine::stopMusic() {
  if (musicPlays() && audioEngine())
    audioEngine()->stop(bgmId_);
  bgmId_ = engine::AudioEngine::kInvalidId;
}

void QXSoundEngine::playBgm(const std::string& file, bool loop) {
  if (file.empty()) {
    stopMusic();
    bgmFile_.clear();
    bgmLoop_ = loop;
    return;
  }
  // Asking again for the music that is already playing lets it run on instead of starting it over;
  // a paused one does not count as playing.
  if (file == bgmFile_ && musicPlays() && audioEngine() &&
      audioEngine()->state(bgmId_) == engine::AudioEngine::State::Playing) {
    return;
  }
  stopMusic();
  if (musicAllowed())
    bgmId_ = play(file, loop);
  musicWaits_ = musicAllowed() && engine::ArrivingFiles::pending(file);
  // Stored even when the switches kept the music silent. The setters pass bgmFile_ itself as file,
  // so it must not be cleared or changed before this point.
  bgmFile_ = file;
  bgmLoop_ = loop;
}

void QXSoundEngine::stopBgm() {
  stopMusic();
  // Without this, soundsArrived() would start music that was stopped while its file was still on
  // its way.
  musicWaits_ = false;
}

void QXSoundEngine::setBgmVolume(float volume) {
  if (musicPlays() && audioEngine())
    audioEngine()->setVolume(bgmId_, volume);
}

void QXSoundEngine::playEffect(const std::string& file) {
  if (file.empty() || !effectsAllowed())
    return;
  // Kept only so the background can pause it; ended effects are dropped on the way.
  engine::AudioEngine* audio = audioEngine();
  // Pruning before each new effect keeps the list from growing with every click; without an engine
  // the whole list is emptied.
  std::erase_if(oneShotEffects_, [audio](engine::AudioId id) {
    return audio == nullptr || audio->state(id) == engine::AudioEngine::State::Stopped;
  });
  const engine::AudioId id = play(file, false);
  if (id != engine::AudioEngine::kInvalidId)
    oneShotEffects_.push_back(id);
}

// The file name is the key, so one file loops at most once and a second request changes nothing
// until stopLoopEffect.
void QXSoundEngine::playLoopEffect(const std::string& file) {
  if (file.empty() || !effectsAllowed() || loopEffects_.count(file) != 0)
    return;
  loopEffects_.emplace(file, play(file, true));
}

void QXSoundEngine::stopLoopEffect(const std::string& file) {
  const auto found = loopEffects_.find(file);
  if (found == loopEffects_.end())
    return;
  if (audioEngine())
    audioEngine()->stop(found->second);
  loopEffects_.erase(found);
}

// The entries stay in the map, so resuming continues the same sounds by their ids.
void QXSoundEngine::pauseLoopEffects() {
  for (const auto& [file, id] : loopEffects_) {
    if (audioEngine())
      audioEngine()->pause(id);
  }
}

void QXSoundEngine::resumeLoopEffects() {
  for (const auto& [file, id] : loopEffects_) {
    if (audioEngine())
      audioEngine()->resume(id);
  }
}

void QXSoundEngine::setSoundEnable(bool on) {
  if (on == soundEnable_)
    return;
  // Set before playBgm, which asks musicAllowed() and would stay silent with the old value.
  soundEnable_ = on;
  if (on) {
    if (!bgmFile_.empty())
      playBgm(bgmFile_, bgmLoop_);
    resumeLoopEffects();
  } else {
    stopMusic();
    pauseLoopEffects();
  }
  saveData();
}

void QXSoundEngine::setBGMEnable(bool on) {
  if (on == bgmEnable_)
    return;
  bgmEnable_ = on;
  if (on) {
    if (!bgmFile_.empty())
      playBgm(bgmFile_, bgmLoop_);
  } else {
    stopMusic();
  }
  saveData();
}

void QXSoundEngine::setEffectEnable(bool on) {
  effectEnable_ = on;
  if (on)
    resumeLoopEffects();
  else
    pauseLoopEffects();
}

// Ids are kept and nothing is stopped, so resumeAll() can address the same sounds.
void QXSoundEngine::pauseAll() {
  if (musicPlays() && audioEngine())
    audioEngine()->pause(bgmId_);
  pauseLoopEffects();
  if (audioEngine()) {
    for (engine::AudioId id : oneShotEffects_)
      audioEngine()->pause(id);
  }
}

void QXSoundEngine::resumeAll() {
  if (musicPlays() && audioEngine())
    audioEngine()->resume(bgmId_);
  if (effectsAllowed())
    resumeLoopEffects();
  if (audioEngine()) {
    for (engine::AudioId id : oneShotEffects_)
      audioEngine()->resume(id);
  }
}

void QXSoundEngine::restart() {
  // The id is dropped before the shutdown, so that musicPlays() does not report a sound the engine
  // has ended.
  stopMusic();
  if (audioEngine())
    audioEngine()->shutDown();
  if (musicAllowed() && !bgmFile_.empty())
    bgmId_ = play(bgmFile_, bgmLoop_);
}

void QXSoundEngine::soundsArrived() {
  if (!musicWaits_ || engine::ArrivingFiles::pending(bgmFile_))
    return;
  // Cleared first, so a later call does nothing. The switches are checked again because they may
  // have changed during the wait.
  musicWaits_ = false;
  if (musicAllowed() && !musicPlays())
    bgmId_ = play(bgmFile_, bgmLoop_);
}

void playClick() {
  QXSoundEngine::getInstance()->playEffect(res::sound::kButton);
}
