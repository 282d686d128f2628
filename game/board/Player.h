#pragma once

#include "engine/core/Node.h"
#include "game/rules/BoardDefs.h"

// One seat of the match and its avatar.
class Player : public engine::Node {
 public:
  // Autoreleased, or null when the setup fails.
  static Player* create(int seatIndex, int playerType);

  bool init() override;

  virtual int getPlayerIndex() const { return playerIndex; }
  virtual int getPlayerType() const { return playerType; }
  virtual int getPlayerState() const { return playerState; }
  virtual void setPlayerState(PlayerState state) { playerState = state; }
  virtual int getCompleteOrder() const { return completeOrder; }
  virtual int getCompleteStep() const { return completeStep; }

  // Records the finishing place and round here and in LevelData.
  void completeGame(int order, int step);
  void resetPlayer();

 protected:
  ~Player() override = default;

 private:
  Player(int seatIndex, int type) : playerIndex(seatIndex), playerType(type) {}

  std::int32_t playerIndex;
  std::int32_t playerType;
  PlayerState playerState = PS_WAIT_MOVE;
  std::int32_t completeOrder = 0;
  std::int32_t completeStep = 0;
};
