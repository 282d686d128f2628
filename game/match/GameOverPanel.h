#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "game/framework/BasePanel.h"

class ReplayView;
namespace engine {
class Label;
}

// The result of a settled match: the seats by finishing place with the round each finished
// in, and restart or home. Opening it clears the stored match. When one person played, the
// title says where they finished and their row also shows their best round.
class GameOverPanel : public BasePanel {
 public:
  // Autoreleased, or null when the setup fails.
  static GameOverPanel* create();
  static constexpr const char* kReplayName = "replay";
  bool init() override;
  void onEnter() override;

  void initRankList();
  void onRestart(engine::Node* sender);
  void onBackHome(engine::Node* sender);
  void onKeyBackHandle() override;

  void setRestartCallback(std::function<void()> callback) { restartCallback = std::move(callback); }
  // Adds the replay button, which covers the window with the view that maker makes (null: no
  // replay) until the view closes. The back key closes the view first.
  void setReplayMaker(std::function<ReplayView*()> maker);
  void onReplay(engine::Node* sender);
  // The replay on show, or null.
  ReplayView* getReplay() const { return replay; }
  // The inner area that holds the rows; null until the list is made.
  engine::Node* getRankList() const { return rankList; }
  engine::Label* getTitle() const { return title; }
  // The person's best round under their own; null when there is none to show.
  engine::Label* getBestRound() const { return bestRound; }

 protected:
  GameOverPanel();
  ~GameOverPanel() override;

 private:
  void addBestRound(engine::Node* inner, engine::Vec2 at, int rounds, float room);

  std::function<void()> restartCallback;
  std::function<ReplayView*()> replayMaker;
  ReplayView* replay = nullptr;        // non-owning: a child of the panel while shown
  engine::Node* rankList = nullptr;    // non-owning: a child of the body
  engine::Label* title = nullptr;      // non-owning: a child of the body
  engine::Label* bestRound = nullptr;  // non-owning: a child of the list
};
