#pragma once

#include <string>

#include "engine/core/Scene.h"

// A game scene with background music: entering it starts its music (the sound engine leaves
// the same music running), leaving it lets the music carry on into the next scene.
class BaseScene : public engine::Scene {
 public:
  void onEnter() override;
  void onExit() override;

  std::string getBgm() const { return bgm; }
  bool isBgmLoop() const { return bgmLoop; }

 protected:
  BaseScene() = default;
  ~BaseScene() override = default;

  // Adds the scene's layer. Null fails the scene with a log line naming the screen (tag):
  // an empty scene would leave the player on a screen with no way out.
  bool addLayer(engine::Node* layer, const char* tag);
  // Shows or hides the host's banner, where the host allows banners at all.
  static void setBannerVisible(bool visible);

  std::string bgm;
  bool bgmLoop = true;
  float bgmVolume = 1.0f;
};
