#pragma once

#include <functional>

#include "game/framework/BasePanel.h"

// The result of a settled match: the seats by finishing place with the round each finished
// in, and restart or home. Opening it clears the stored match.
class GameOverPanel : public BasePanel {
 public:
  // Autoreleased, or null when the setup fails.
  static GameOverPanel* create();
  bool init() override;
  void onEnter() override;

  void initRankList();
  void onRestart(engine::Node* sender);
  void onBackHome(engine::Node* sender);
  void onKeyBackHandle() override;

  void setRestartCallback(std::function<void()> callback) { restartCallback = std::move(callback); }
  // The inner area that holds the rows; null until the list is made.
  engine::Node* getRankList() const { return rankList; }

 protected:
  GameOverPanel();
  ~GameOverPanel() override;

 private:
  std::function<void()> restartCallback;
  engine::Node* rankList = nullptr;  // non-owning: a child of the body
};
