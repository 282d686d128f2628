#pragma once

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "game/framework/BaseLayer.h"
#include "game/services/QXDataChangeListener.h"

// The main menu: the play button and the bottom row (sound, rate, help, records, about, more games;
// the host decides on rate, about and more). The back key asks the host for its exit dialog.
class MenuLayer : public BaseLayer, public QXDataChangeListener {
 public:
  static MenuLayer* create();
  bool init() override;
  void onLayerKeyBack() override;
  void layOutAgain() override;

  void onStart(engine::Node* sender);
  void onRate(engine::Node* sender);
  void onHelp(engine::Node* sender);
  void onRecords(engine::Node* sender);
  void onAbout(engine::Node* sender);
  void onMore(engine::Node* sender);
  void onSound(engine::Node* sender);

  // The bottom row's captions end at least this fraction of the window's height above its
  // lower edge, clear of a gesture bar and rounded corners.
  static constexpr float kEdgeClearanceRate = 0.03f;
  // Height of the title's centre, as a fraction of the window's height.
  static constexpr float kTitleHeightRate = 0.805f;

 protected:
  MenuLayer();
  ~MenuLayer() override = default;

 private:
  // The backdrop, the title and the buttons, for the window's size.
  void build();
  void addTitle(engine::Node* backdrop, const engine::Sprite* background);
  void initBottomBtns();
  void askToContinue();
  static void openSettingPanel();
  void openPlay();
  void openHelp();
  void openRecords();
  // What the buttons open needs files that the browser may still be bringing
  // (engine::ArrivingFiles): it opens once they are there, and "Loading…" is told meanwhile.
  // A later tap replaces the wait's target.
  void whenArrived(void (MenuLayer::*open)());

  void (MenuLayer::*waiting_)() = nullptr;
};
