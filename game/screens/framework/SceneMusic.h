#pragma once

#include <string>

// Starts a scene's music through the sound engine (the same music already playing runs on).
void startSceneMusic(const std::string& bgm, bool loop, float volume);
