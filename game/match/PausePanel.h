#pragma once

#include <functional>

#include "game/framework/BasePanel.h"

// The match's pause dialog: continue, restart, or home to the menu. The board is frozen and
// the match stored before it opens.
class PausePanel : public BasePanel {
 public:
  // Autoreleased, or null when the setup fails.
  static PausePanel* create();
  bool init() override;

  void onContinue(engine::Node* sender);
  void onRestart(engine::Node* sender);
  void onHome(engine::Node* sender);
  void onKeyBackHandle() override;

  void setContinueCallback(std::function<void()> callback) {
    continueCallback = std::move(callback);
  }
  void setRestartCallback(std::function<void()> callback) { restartCallback = std::move(callback); }

 protected:
  PausePanel() = default;
  ~PausePanel() override = default;

 private:
  std::function<void()> continueCallback;
  std::function<void()> restartCallback;
};
