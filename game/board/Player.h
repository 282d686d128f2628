#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "game/rules/BoardDefs.h"
#include "game/rules/Match.h"

// One seat of the match and its avatar. Its state, place and round are the match's: a player
// on a board shows its entry in the board's match; one made alone has a match of its own seat.
class Player : public engine::Node {
 public:
  // Autoreleased, or null when the setup fails.
  static Player* create(int seatIndex, int playerType);

  bool init() override;

  // From now on the player shows the entry at `position` of the match's seat list.
  void showSeat(std::shared_ptr<Match> shown, int position);

  virtual int getPlayerIndex() const { return playerIndex; }
  virtual int getPlayerType() const { return playerType; }
  virtual int getPlayerState() const { return seat().state; }
  virtual void setPlayerState(PlayerState state);
  virtual int getCompleteOrder() const { return seat().completeOrder; }
  virtual int getCompleteStep() const { return seat().completeStep; }

  // The ring round the avatar pulses gently while the seat is on turn, and is hidden otherwise.
  void setOnTurn(bool onTurn);
  bool isOnTurn() const { return onTurn; }
  // Null when the sheet lacks its frame.
  engine::Sprite* getTurnRing() const { return turnRing; }

  // Records the finishing place and round in the match and in LevelData.
  void completeGame(int order, int step);
  void resetPlayer();

 protected:
  ~Player() override = default;

 private:
  Player(int seatIndex, int type);
  const SeatTurn& seat() const;

  std::int32_t playerIndex;
  std::int32_t playerType;
  std::shared_ptr<Match> match;
  int seatPosition = 0;
  engine::Sprite* turnRing = nullptr;  // non-owning: a child, behind the avatar
  bool onTurn = false;
};
