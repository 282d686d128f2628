#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "game/rules/BoardDefs.h"
#include "game/services/QXListenerList.h"

// The current match's roster (seat types) and results (finishing place and round per seat),
// for the result panel. The board fills it from its Match when a match's seats are made or
// made again and whenever a seat finishes; nothing reads it back into the match. Memory only.
// One per process.
class LevelData : public engine::Ref {
 protected:
  ~LevelData() override;

 public:
  static LevelData* getInstance();
  static void releaseInstance();

  virtual void dataChanged();

  // A new roster: places and rounds cleared, types copied again from GameData; notifies.
  void resetLevelData();
  // The roster of a resumed match: places and rounds cleared, the types those of the stored
  // match (by seat index); notifies.
  void resetLevelData(const std::array<int, kSeatCount>& types);
  void setPlayerData(int seatIndex, int order, int step);

  int getPlayerType(int seatIndex) const;
  // 100 for a seat index outside 0..5.
  int getPlayerStep(int seatIndex) const;
  int getPlayerCount() const;
  // The lowest seat index holding that place; 0 when no seat holds it.
  int getOrderPlayerIndex(int order) const;

  // The result list: every seat of the roster once, by place, seats sharing a place (the
  // round limit) by seat index under the same number; seats without a place come last.
  struct RankEntry {
    int place;  // 0 for a seat that has no place
    int seatIndex;
    bool operator==(const RankEntry&) const = default;
  };
  std::vector<RankEntry> getRankList() const;

  void addAListener(QXDataChangeListener* listener);
  void removeAListener(QXDataChangeListener* listener);

 private:
  LevelData();
  void copyTypesFromGameData();

  QXListenerList listeners;
  std::array<int, kSeatCount> playerSteps{};
  std::array<int, kSeatCount> playerOrders{};
  std::array<int, kSeatCount> playerTypes{};
};
