#pragma once

#include <string>

namespace engine {

using AudioId = int;

// Plays sound files by resource name ("sounds/effect_button.mp3"); any number play at once.
// Ids are never reused, so an old id, also one from before a shutDown, controls nothing new.
class AudioEngine {
 public:
  static constexpr AudioId kInvalidId = -1;

  // Stopped also stands for ids that finished, were never handed out, or are invalid.
  enum class State { Stopped, Playing, Paused };

  virtual ~AudioEngine() = default;

  // Volume is clamped to 0..1. kInvalidId when the file cannot be found, read or played.
  virtual AudioId play(const std::string& file, bool loop, float volume) = 0;
  virtual void stop(AudioId id) = 0;
  virtual void pause(AudioId id) = 0;
  virtual void resume(AudioId id) = 0;
  virtual State state(AudioId id) const = 0;
  virtual void setVolume(AudioId id, float volume) = 0;
  // 0 for an id that is not playing or paused.
  virtual float volume(AudioId id) const = 0;
  virtual void stopAll() = 0;
  // Stops every sound and releases the device and the loaded files; the next play starts again.
  virtual void shutDown() = 0;
};

}  // namespace engine
