#pragma once

#include "game/framework/BaseScene.h"

class GameLayer;

// The scene of a match. It keeps the board's sprite sheet loaded while it exists and shows the
// host's banner when the host allows one.
class GameScene : public BaseScene {
 public:
  // Autoreleased, or null when the setup fails.
  static GameScene* create();
  bool init() override;
  void onEnter() override;

  GameLayer* getGameLayer() const { return gameLayer; }

 protected:
  GameScene();
  ~GameScene() override;

 private:
  GameLayer* gameLayer = nullptr;  // non-owning: the scene's child
};
