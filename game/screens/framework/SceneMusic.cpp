#include "game/screens/framework/SceneMusic.h"

#include "engine/platform/Log.h"

// Until the sound engine lands the music is only named in the log.
void startSceneMusic(const std::string& bgm, bool loop, float volume) {
  engine::Log::debug("scene", "music %s loop %d volume %.2f", bgm.c_str(), loop ? 1 : 0,
                     static_cast<double>(volume));
}
