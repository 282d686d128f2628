#pragma once

#include <vector>

#include "engine/core/RefList.h"
#include "engine/ui/TickBox.h"
#include "engine/ui/ToggleButton.h"
#include "game/framework/BasePanel.h"

namespace engine {
class Label;
}  // namespace engine

// The player setup before a new match: six seat toggles (human, computer, empty), never fewer
// than two playing seats, the hint and track switches and the computer's level. OK stores the seats
// and starts the match; close and the back key drop the seat changes (the switches, the
// anti-spoiling rule among them, and the level are stored at once).
class SettingPanel : public BasePanel {
 public:
  // Toggle states.
  static constexpr int stateHuman = 0;
  static constexpr int stateComputer = 1;
  static constexpr int stateNone = 2;

  static SettingPanel* create();
  bool init() override;

  void onChoosePlayer(engine::Node* sender);
  void onOk(engine::Node* sender);
  void onClose(engine::Node* sender);
  void onCheckTips(engine::Node* sender, engine::TickBoxEvent event);
  void onCheckTrack(engine::Node* sender, engine::TickBoxEvent event);
  // The level choice was tapped and shows the next level: every computer seat plays at it.
  void onChooseLevel(engine::Node* sender);
  // Selected: new matches play by the anti-spoiling rule.
  void onCheckAntiSpoil(engine::Node* sender, engine::TickBoxEvent event);
  void onKeyBackHandle() override;

  const engine::RefList<engine::ToggleButton>& getPlayerToggles() const { return playerToggles; }
  // The toggle state that shows a stored player type; an unknown type shows an empty seat.
  static int stateForPlayerType(int type);
  static int playerTypeForState(int state);

 protected:
  SettingPanel();
  ~SettingPanel() override;

 private:
  void addSeatToggles(engine::Node* menu, engine::Vec2 gridCentre, engine::Size gridSize);
  struct OptionColumn {
    engine::Label* caption;  // in the inner frame; may be null
    engine::Node* control;   // may be null
    bool inMenu;             // the control is in the body's button menu, not the inner frame
  };
  // The three switches and the level choice, with their captions over them.
  void addOptionRow(engine::Node* menu, engine::Node* inner);
  static engine::Label* optionCaption(engine::Node* inner, const char* key);
  static void placeOptionRow(const std::vector<OptionColumn>& columns, engine::Node* menu,
                             engine::Node* inner);
  int countPlayingSeats() const;

  engine::RefList<engine::ToggleButton> playerToggles;
};
