#pragma once

#include "engine/core/KeyEvent.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

// The one full-screen layer of a screen. With listenKeyBack set (in the constructor) it hears
// the back key while it is in the running scene and routes it: to the first open panel of the
// running scene, otherwise to onLayerKeyBack().
//
// A layer removes its own node's event listeners when it leaves the running scene.
class BaseLayer : public engine::Layer {
 public:
  bool init() override;
  void onEnter() override;
  void onExit() override;

  // The back key with no panel in the scene. Does nothing here.
  virtual void onLayerKeyBack() {}
  // The application goes to the background or its window closes: keep what must survive the
  // process ending (a match in progress). Does nothing here.
  virtual void onAppBackground() {}
  // The window took a new size (a page resized, a phone turned): the layer places itself for
  // it, keeping what it shows. Does nothing here.
  virtual void layOutAgain() {}

  void onKeyReleasedHandle(int keyCode, const engine::KeyEvent& event);

  // The first BaseLayer among the scene's children, or null.
  static BaseLayer* findScreenLayer(const engine::Node* scene);

 protected:
  BaseLayer() = default;
  ~BaseLayer() override = default;

  // The screen's picture from an image file, added to parent (the layer or a node of it at the
  // origin), centred and scaled to cover the whole window: by its height on tall screens and by
  // its width on wide ones (a tablet held wide), so no bar is left at the sides. Null (nothing
  // added) when the image is missing.
  static engine::Sprite* addWindowBackground(const char* imageFile, engine::Node* parent);
  // Centres and scales a background so to cover the window as it is now.
  static void fitWindowBackground(engine::Sprite* background);

  bool listenKeyBack = false;
};
