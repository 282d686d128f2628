/*
 * Routes a play request either to the mixer's single music stream or to a mixer channel, and
 * returns an id for later control. Both routes draw ids from one counter, so the calls that take
 * an id ask isMusic first and channelOf second to find where it lives. channelIds_ and
 * channelVolumes_ are indexed by mixer channel number and must keep the same length as the mixer's
 * channel set. A sound that ends by itself leaves its id in the table; the mixer's own playing
 * flag then shows that the id is stale.
 */
#include "engine/backends/sdl/audio/SdlMixerAudioEngine.h"

#include <algorithm>
#include <cmath>

#include <SDL_mixer.h>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr const char* kTag = "Audio";
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// Rounds to the nearest step of the mixer's scale: 0.5 gives 64 of 128, and 1.7 is clamped to 1
// and gives 128. The clamp also keeps negative values away from SDL_mixer, which takes them as a
// query and changes nothing.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlMixerAudioEngine::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

void SdlMixerAudioEngine::MusicDeleter::operator()(Mix_Music* music) const {
  Mix_FreeMusic(music);
}

SdlMixerAudioEngine::SdlMixerAudioEngine(const Files& files) : files_(files) {}

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
  shutDown();
}

bool SdlMixerAudioEngine::start() {
  // A device that failed to open stays in place, so later plays fail here without another attempt
  // until shutDown resets it.
  if (device_) {
    return device_->valid();
  }
  device_.emplace();
  if (!device_->valid()) {
    return false;
  }
  // The tables are sized by the count the mixer reports back, not by the count requested.
  const int channels = Mix_AllocateChannels(kFirstChannels);
  channelIds_.assign(static_cast<std::size_t>(channels), kInvalidId);
  channelVolumes_.assign(static_cast<std::size_t>(channels), 0.0f);
  return true;
}

Mix_Chunk* SdlMixerAudioEngine::chunkFor(const std::string& file) {
  const std::string path = files_.fullPath(file);
  if (path.empty()) {
    Log::warn(kTag, "no sound file %s", file.c_str());
    return nullptr;
  }
  // The key is the resolved path, so two names for one file share a chunk. The cache owns it and
  // the caller only borrows the pointer, which stays good until shutDown.
  if (const auto it = chunks_.find(path); it != chunks_.end()) {
    return it->second.get();
  }
  ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
  if (!chunk) {
    Log::warn(kTag, "cannot play %s: %s", file.c_str(), Mix_GetError());
    return nullptr;
  }
  return chunks_.emplace(path, std::move(chunk)).first->second.get();
}

int SdlMixerAudioEngine::freeChannel() {
  const int count = static_cast<int>(channelIds_.size());
  for (int channel = 0; channel < count; ++channel) {
    // A paused channel still counts as playing for the mixer, so its sound is not overwritten.
    if (!Mix_Playing(channel)) {
      return channel;
    }
  }
  if (count >= kMostChannels) {
    return -1;
  }
  // The set doubles from 16 to 32 and so on up to 256. Existing channels keep their numbers, so
  // the first new one is the old count: 16 after growing to 32.
  const int grown = Mix_AllocateChannels(std::min(count * 2, kMostChannels));
  channelIds_.resize(static_cast<std::size_t>(grown), kInvalidId);
  channelVolumes_.resize(static_cast<std::size_t>(grown), 0.0f);
  return grown > count ? count : -1;
}

bool SdlMixerAudioEngine::isMusic(AudioId id) const {
  return id != kInvalidId && id == musicId_ && Mix_PlayingMusic() != 0;
}

AudioId SdlMixerAudioEngine::playMusic(const std::string& file, float volume) {
  const std::string path = files_.fullPath(file);
  if (path.empty()) {
    Log::warn(kTag, "no sound file %s", file.c_str());
    return kInvalidId;
  }
  Mix_HaltMusic();
  music_.reset(Mix_LoadMUS(path.c_str()));
  if (!music_) {
    Log::warn(kTag, "cannot play %s: %s", file.c_str(), Mix_GetError());
    return kInvalidId;
  }
  Mix_VolumeMusic(mixerVolume(volume));
  if (Mix_PlayMusic(music_.get(), -1) != 0) {
    Log::warn(kTag, "cannot play %s: %s", file.c_str(), Mix_GetError());
    return kInvalidId;
  }
  musicId_ = nextId_++;
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  return musicId_;
}

AudioId SdlMixerAudioEngine::play(const std::string& file, bool loop, float volume) {
  if (!start()) {
    return kInvalidId;
  }
  // Paused music also counts as playing, so a second looping sound goes to a channel and leaves
  // the paused stream alone.
  if (loop && Mix_PlayingMusic() == 0) {
    return playMusic(file, volume);
  }
  Mix_Chunk* chunk = chunkFor(file);
  if (chunk == nullptr) {
    return kInvalidId;
  }
  const int channel = freeChannel();
  if (channel < 0) {
    Log::warn(kTag, "cannot play %s: no free channel", file.c_str());
    return kInvalidId;
  }
  // The channel keeps the volume of its previous sound; set the new one before it starts so
  // that no first samples come out at the old volume.
  Mix_Volume(channel, mixerVolume(volume));
  // The last argument counts repeats: 0 plays once and -1 loops until halted.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
    Log::warn(kTag, "cannot play %s: %s", file.c_str(), Mix_GetError());
    return kInvalidId;
  }
  const AudioId id = nextId_++;
  // Overwriting the entry retires the id of the channel's previous sound, which then reads as
  // stopped.
  channelIds_[static_cast<std::size_t>(channel)] = id;
  channelVolumes_[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f);
  return id;
}

int SdlMixerAudioEngine::channelOf(AudioId id) const {
  if (id == kInvalidId) {
    return -1;
  }
  // Before the first play and after shutDown the table is empty, so the search fails and the mixer
  // is not called without a device.
  const auto it = std::find(channelIds_.begin(), channelIds_.end(), id);
  if (it == channelIds_.end()) {
    return -1;
  }
  const int channel = static_cast<int>(it - channelIds_.begin());
  return Mix_Playing(channel) ? channel : -1;
}

void SdlMixerAudioEngine::stop(AudioId id) {
  if (isMusic(id)) {
    Mix_HaltMusic();
    musicId_ = kInvalidId;
    return;
  }
  if (const int channel = channelOf(id); channel >= 0) {
    Mix_HaltChannel(channel);
    channelIds_[static_cast<std::size_t>(channel)] = kInvalidId;
  }
}

void SdlMixerAudioEngine::pause(AudioId id) {
  if (isMusic(id)) {
    Mix_PauseMusic();
    return;
  }
  if (const int channel = channelOf(id); channel >= 0) {
    Mix_Pause(channel);
  }
}

void SdlMixerAudioEngine::resume(AudioId id) {
  if (isMusic(id)) {
    Mix_ResumeMusic();
    return;
  }
  if (const int channel = channelOf(id); channel >= 0) {
    Mix_Resume(channel);
  }
}

AudioEngine::State SdlMixerAudioEngine::state(AudioId id) const {
  if (isMusic(id)) {
    // Paused is tested only after the sound is known to be active, because the mixer reports
    // paused sounds as playing too.
    return Mix_PausedMusic() != 0 ? State::Paused : State::Playing;
  }
  const int channel = channelOf(id);
  if (channel < 0) {
    return State::Stopped;
  }
  return Mix_Paused(channel) ? State::Paused : State::Playing;
}

void SdlMixerAudioEngine::setVolume(AudioId id, float volume) {
  if (isMusic(id)) {
    Mix_VolumeMusic(mixerVolume(volume));
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    return;
  }
  if (const int channel = channelOf(id); channel >= 0) {
    Mix_Volume(channel, mixerVolume(volume));
    channelVolumes_[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f);
  }
}

// Returns the remembered clamped value instead of asking the mixer, whose steps are coarse: 0.3 is
// played as 38 of 128, which would read back as about 0.297. An id that is no longer active gives
// 0.
float SdlMixerAudioEngine::volume(AudioId id) const {
  if (isMusic(id)) {
    return musicVolume_;
  }
  const int channel = channelOf(id);
  return channel < 0 ? 0.0f : channelVolumes_[static_cast<std::size_t>(channel)];
}

void SdlMixerAudioEngine::stopAll() {
  if (device_ && device_->valid()) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  // Ids are forgotten but nextId_ is not reset, so an old id held by a caller cannot match a later
  // sound.
  musicId_ = kInvalidId;
  std::fill(channelIds_.begin(), channelIds_.end(), kInvalidId);
}

// Sounds are halted first, then chunks and music are freed, and the device closes last because
// freeing them needs the open mixer. A later play opens a new device through start.
void SdlMixerAudioEngine::shutDown() {
  stopAll();
  chunks_.clear();
  music_.reset();
  channelIds_.clear();
  channelVolumes_.clear();
  device_.reset();
}

}  // namespace engine
