#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/audio/MixerDevice.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Files.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// The audio engine on SDL2_mixer. A looping sound (the music) streams through the mixer's one
// music stream while that is free, read from its file as it plays; every other sound is a
// decoded chunk on its own mixer channel, so all of them play at the same time; channels are
// added when all are busy. The device opens on the first play and closes on shutDown.
class SdlMixerAudioEngine : public AudioEngine {
 public:
  // files resolves sound names and must outlive the engine (not owned).
  explicit SdlMixerAudioEngine(const Files& files);
  SdlMixerAudioEngine(const SdlMixerAudioEngine&) = delete;
  SdlMixerAudioEngine& operator=(const SdlMixerAudioEngine&) = delete;
  ~SdlMixerAudioEngine() override;

  AudioId play(const std::string& file, bool loop, float volume) override;
  void stop(AudioId id) override;
  void pause(AudioId id) override;
  void resume(AudioId id) override;
  State state(AudioId id) const override;
  void setVolume(AudioId id, float volume) override;
  float volume(AudioId id) const override;
  void stopAll() override;
  void shutDown() override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  struct MusicDeleter {
    void operator()(_Mix_Music* music) const;
  };
  using MusicPtr = std::unique_ptr<_Mix_Music, MusicDeleter>;

  bool start();
  Mix_Chunk* chunkFor(const std::string& file);
  AudioId playMusic(const std::string& file, float volume);
  // True while id is the music, playing or paused.
  bool isMusic(AudioId id) const;
  // A channel with no sound (growing the set when all are busy), or -1.
  int freeChannel();
  // The channel that plays or holds id, or -1.
  int channelOf(AudioId id) const;

  const Files& files_;
  // Declared before the chunks so that the chunks are freed while the device is still open.
  std::optional<MixerDevice> device_;
  std::map<std::string, ChunkPtr> chunks_;
  MusicPtr music_;
  AudioId musicId_ = kInvalidId;
  float musicVolume_ = 0;
  std::vector<AudioId> channelIds_;
  std::vector<float> channelVolumes_;
  AudioId nextId_ = 1;
};

}  // namespace engine
