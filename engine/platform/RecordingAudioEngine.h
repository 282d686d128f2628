#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"

namespace engine {

// Plays nothing: keeps a list of the calls and the state a real engine would have, for tests
// that check which sound was started. Sounds do not end by themselves (finish() ends one),
// except that, as on a mixer's channels, at most kChannels one-shot sounds play at a time: a
// new one ends the oldest. So a long run of sounds keeps a bounded number alive.
class RecordingAudioEngine : public AudioEngine {
 public:
  struct Call {
    std::string action;  // "play", "stop", "pause", "resume", "setVolume", "stopAll", "shutDown"
    AudioId id = kInvalidId;
    std::string file;
    bool loop = false;
    float volume = 0.0f;

    bool operator==(const Call&) const = default;
  };
  using Playable = std::function<bool(const std::string& file)>;
  static constexpr std::size_t kChannels = 32;

  AudioId play(const std::string& file, bool loop, float volume) override;
  void stop(AudioId id) override;
  void pause(AudioId id) override;
  void resume(AudioId id) override;
  State state(AudioId id) const override;
  void setVolume(AudioId id, float volume) override;
  float volume(AudioId id) const override;
  void stopAll() override;
  void shutDown() override;

  // Decides which files play; by default every non-empty name does.
  void setPlayable(Playable playable);
  // Ends a sound as if it had played to its end.
  void finish(AudioId id);

  const std::vector<Call>& calls() const { return calls_; }
  // Files of the successful play calls, in order.
  std::vector<std::string> startedFiles() const;
  void clearCalls() { calls_.clear(); }

 private:
  struct Sound {
    std::string file;
    bool loop = false;
    float volume = 0.0f;
    bool paused = false;
  };

  void endOldestOneShots();

  std::vector<Call> calls_;
  std::map<AudioId, Sound> sounds_;
  // The one-shot sounds started, oldest first; some may have ended since.
  std::deque<AudioId> oneShots_;
  Playable playable_;
  AudioId nextId_ = 1;
};

}  // namespace engine
