/*
 * Stands in for a sound player by writing down the calls and keeping a table of the sounds that
 * would be playing. An id in sounds_ is alive, playing or paused; an id missing there counts as
 * stopped. Ids only count upwards, so oneShots_ may hold ids of ended sounds without confusing
 * them with newer ones. State and volume queries leave no trace in the call list.
 */
#include "engine/platform/RecordingAudioEngine.h"

#include <algorithm>
#include <utility>

namespace engine {

// The call is recorded even when the file is refused, with kInvalidId as its id; a refused file
// uses up no number. The recorded volume is the clamped one, so 1.5 appears as 1.0.
AudioId RecordingAudioEngine::play(const std::string& file, bool loop, float volume) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  const bool playable = playable_ ? playable_(file) : !file.empty();
  const AudioId id = playable ? nextId_++ : kInvalidId;
  calls_.push_back({"play", id, file, loop, volume});
  if (playable) {
    sounds_[id] = Sound{file, loop, volume, false};
    if (!loop) {
      oneShots_.push_back(id);
      endOldestOneShots();
    }
  }
  return id;
}

void RecordingAudioEngine::endOldestOneShots() {
  // Sounds stopped or finished meanwhile leave the list, which so stays short.
  const auto ended = [this](AudioId id) { return sounds_.count(id) == 0; };
  // Ended ids are swept out once the list passes 64 entries, not on each play.
  if (oneShots_.size() > 2 * kChannels)
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), ended), oneShots_.end());
  std::size_t live = oneShots_.size() - static_cast<std::size_t>(std::count_if(
                                            oneShots_.begin(), oneShots_.end(), ended));
  while (live > kChannels) {
    // erase returns 0 for a sound that has already ended, so live falls only when a living one is
    // removed. With 33 living sounds and an ended id in front, the first round just drops that id
    // and the second ends the oldest living sound.
    live -= sounds_.erase(oneShots_.front());
    oneShots_.pop_front();
  }
}

void RecordingAudioEngine::stop(AudioId id) {
  calls_.push_back({"stop", id, {}, false, 0.0f});
  sounds_.erase(id);
}

void RecordingAudioEngine::pause(AudioId id) {
  calls_.push_back({"pause", id, {}, false, 0.0f});
  if (const auto it = sounds_.find(id); it != sounds_.end()) {
    it->second.paused = true;
  }
}

void RecordingAudioEngine::resume(AudioId id) {
  calls_.push_back({"resume", id, {}, false, 0.0f});
  if (const auto it = sounds_.find(id); it != sounds_.end()) {
    it->second.paused = false;
  }
}

AudioEngine::State RecordingAudioEngine::state(AudioId id) const {
  const auto it = sounds_.find(id);
  if (it == sounds_.end()) {
    return State::Stopped;
  }
  return it->second.paused ? State::Paused : State::Playing;
}

void RecordingAudioEngine::setVolume(AudioId id, float volume) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  calls_.push_back({"setVolume", id, {}, false, volume});
  if (const auto it = sounds_.find(id); it != sounds_.end()) {
    it->second.volume = volume;
  }
}

float RecordingAudioEngine::volume(AudioId id) const {
  const auto it = sounds_.find(id);
  return it == sounds_.end() ? 0.0f : it->second.volume;
}

void RecordingAudioEngine::stopAll() {
  calls_.push_back({"stopAll", kInvalidId, {}, false, 0.0f});
  sounds_.clear();
}

void RecordingAudioEngine::shutDown() {
  calls_.push_back({"shutDown", kInvalidId, {}, false, 0.0f});
  sounds_.clear();
}

void RecordingAudioEngine::setPlayable(Playable playable) {
  playable_ = std::move(playable);
}

// Adds no entry to calls_, since the sound ends by itself and not through the engine's interface.
void RecordingAudioEngine::finish(AudioId id) {
  sounds_.erase(id);
}

std::vector<std::string> RecordingAudioEngine::startedFiles() const {
  std::vector<std::string> files;
  for (const Call& call : calls_) {
    if (call.action == "play" && call.id != kInvalidId) {
      files.push_back(call.file);
    }
  }
  return files;
}

}  // namespace engine
