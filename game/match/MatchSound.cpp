/*
 * Forwards each effect to the one engine held here, once and unlooped, or drops it.
 */
#include "game/match/MatchSound.h"

#include "engine/platform/AudioEngine.h"

namespace {

engine::AudioEngine* audioEngine = nullptr;

}  // namespace

void playMatchEffect(const char* file) {
  if (audioEngine)
    audioEngine->play(file, false, 1.0f);
}

void setMatchAudioEngine(engine::AudioEngine* audio) {
  audioEngine = audio;
}
