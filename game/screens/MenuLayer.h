#pragma once

#include "engine/core/Node.h"
#include "game/framework/BaseLayer.h"
#include "game/services/QXDataChangeListener.h"

// The main menu: the play button and the bottom row (sound, rate, help, about, more games;
// the host decides on rate, about and more). The back key asks the host for its exit dialog.
class MenuLayer : public BaseLayer, public QXDataChangeListener {
 public:
  static MenuLayer* create();
  bool init() override;
  void onLayerKeyBack() override;

  void onStart(engine::Node* sender);
  void onRate(engine::Node* sender);
  void onHelp(engine::Node* sender);
  void onAbout(engine::Node* sender);
  void onMore(engine::Node* sender);
  void onSound(engine::Node* sender);

 protected:
  MenuLayer();
  ~MenuLayer() override = default;

 private:
  void initBottomBtns();
  void askToContinue();
  static void openSettingPanel();
};
