#pragma once

#include "game/framework/BaseScene.h"

// The menu: the game's music and the menu layer. Keeps the common sheet loaded for good.
class MenuScene : public BaseScene {
 public:
  static MenuScene* create();
  bool init() override;
  void onEnter() override;

 protected:
  MenuScene();
  ~MenuScene() override;
};
