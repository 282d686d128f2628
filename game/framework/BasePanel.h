#pragma once

#include <functional>
#include <string>

#include "engine/core/ColorLayer.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/TouchListener.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuButton.h"
#include "game/framework/QXKeyBackListener.h"

// A modal panel: a dimmed backdrop over the whole window, a body (panelBg) that grows in when
// shown and shrinks away when removed, and a touch listener that swallows every touch while the
// panel is in the scene. The running scene owns a shown panel.
//
// Closing: removePanel() sets the closing flag; from then on removePanel(), the back key and the
// panel's guarded handlers do nothing, and the back-key router passes the panel by. After the
// 0.15 s shrink the remove callback runs (the panel still in the scene), then the panel leaves.
// A panel without a body closes at once. A panel that leaves with its scene runs no callback.
class BasePanel : public engine::Node, public QXKeyBackListener {
 public:
  // Every panel carries this tag; the back-key router finds panels by it.
  static constexpr int panelTag = 0xFF1234;
  // Panels sit above the screen's layer.
  static constexpr int panelZOrder = 900;
  static constexpr float animationSeconds = 0.15f;
  static constexpr float closedScale = 0.1f;

  bool init() override;
  void onEnter() override;
  void onExit() override;

  void onKeyBackHandle() override;
  // Adds the panel to the running scene and starts the opening animation. False, with a log
  // line, when no scene runs or the panel is already shown.
  virtual bool showPanel();
  virtual void removePanel();
  void setRemoveCallback(std::function<void()> callback) { removeCallback = std::move(callback); }
  // The window took a new size: the backdrop covers it again and the body is centred in it.
  virtual void layOutAgain();

  bool isClosing() const { return closing; }
  engine::Node* getPanelBg() const { return panelBg; }

  // The first panel among the scene's children, in child order, that is not closing.
  static BasePanel* findOpenPanel(const engine::Node* scene);
  // Whether the scene holds any panel, open or closing. A handler that would open a panel does
  // nothing then, so two fingers on two buttons never open two panels.
  static bool hasPanel(const engine::Node* scene);
  // hasPanel for the running scene.
  static bool isPanelShown();

 protected:
  BasePanel() = default;
  ~BasePanel() override = default;

  // Makes body the panel's body (panelBg), a child centred in the window; returns it. A null
  // body leaves the panel without one.
  engine::Node* addBody(engine::Node* body);
  // Puts inner centred across the body at heightRate of its height; returns it. Null when inner
  // or the body is.
  engine::Node* addInner(engine::Node* inner, float heightRate);
  // The title at the top of the body, at heightRate of its height, narrowed to keep clear of a
  // close button in the corner; returns it, or null.
  engine::Label* addTitle(const std::string& text, float fontSize, float heightRate);
  // The start of a button handler that a closing panel ignores: false while closing, else the
  // button's click and true.
  bool clickUnlessClosing();
  // A button callback that runs the handler only while the panel is not closing.
  engine::MenuButton::Callback whileOpen(std::function<void(engine::Node* sender)> handler);

  engine::Node* panelBg = nullptr;  // non-owning: a child of the panel
  std::function<void()> removeCallback;

 private:
  void finishClosing();

  engine::Handle<engine::TouchListener> swallower;
  engine::ColorLayer* backdrop = nullptr;  // non-owning: a child of the panel
  bool closing = false;
};
