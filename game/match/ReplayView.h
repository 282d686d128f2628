#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/TouchListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ToggleButton.h"
#include "game/rules/MatchReplay.h"

class Match;

// A finished match watched again over the whole window: the board where the match showed it,
// the pieces of the shown position with the last move's start marked, the round, and previous,
// play/pause and next under the board. It works on a copy of the match, so nothing it does
// reaches the match, the records or the stored match. It swallows every touch beneath it.
class ReplayView : public engine::Node {
 public:
  // Names of the buttons, for tests and tools.
  static constexpr const char* kCloseName = "close";
  static constexpr const char* kPreviousName = "previous";
  static constexpr const char* kPlayPauseName = "play pause";
  static constexpr const char* kNextName = "next";
  // Seconds between two moves while it plays.
  static constexpr float kStepSeconds = 0.6f;

  struct Placement {
    engine::Vec2 boardCentre;  // in the window
    float top = 0;             // the height of the header's row
    float low = 0;             // the height of the row of buttons
  };

  static ReplayView* create(const Match& match, const Placement& placement);
  bool init() override;
  void onEnter() override;
  void onExit() override;

  void onPrevious(engine::Node* sender);
  void onNext(engine::Node* sender);
  void onPlayPause(engine::Node* sender);
  void onClose(engine::Node* sender);
  // Run when the view closes (the close button or close()), before it leaves its parent.
  void setCloseCallback(std::function<void()> callback) { closeCallback = std::move(callback); }
  void close();

  const MatchReplay& replay() const { return *moves; }
  bool isPlaying() const { return playing; }
  // The pieces' sprites, by piece index; children of the board picture.
  const std::vector<engine::Sprite*>& pieces() const { return pieceSprites; }
  engine::Sprite* board() const { return boardPicture; }

 protected:
  ReplayView(const Match& match, const Placement& where);
  ~ReplayView() override = default;

 private:
  void addHeader();
  void addButtons();
  void show();
  void setPlaying(bool on);
  void playStep(float dt);

  std::unique_ptr<MatchReplay> moves;
  Placement placement;
  engine::Sprite* boardPicture = nullptr;      // non-owning: a child of the view
  std::vector<engine::Sprite*> pieceSprites;   // non-owning: children of the board picture
  engine::Sprite* fromMark = nullptr;          // non-owning: a child of the board picture
  engine::Label* roundLabel = nullptr;         // non-owning: a child of the view
  engine::Label* countLabel = nullptr;         // non-owning: a child of the view
  engine::ToggleButton* playButton = nullptr;  // non-owning: in the view's menu
  engine::Handle<engine::TouchListener> swallower;
  std::function<void()> closeCallback;
  bool playing = false;
  float sinceStep = 0;
};
