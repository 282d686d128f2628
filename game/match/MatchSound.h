#pragma once

namespace engine {
class AudioEngine;
}

// The match's sound effects go through this one function, so the board does not care who
// plays them. Until the game's sound service exists they go to the audio engine set here;
// with none set the match is silent.
void playMatchEffect(const char* file);
// Non-owning; the caller keeps the engine alive while it is set, and unsets it (nullptr).
void setMatchAudioEngine(engine::AudioEngine* audio);
