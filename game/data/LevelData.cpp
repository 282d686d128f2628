/*
 * Holds the roster and results of the current match in three arrays indexed by seat: types, places
 * and rounds. A reset clears the results, sets the types and notifies the listeners; setPlayerData
 * then enters each finish, and the getters and getRankList derive counts and rankings from the
 * arrays. A type of 0 marks a seat outside the roster, and a place of 0 one that has not finished.
 */
#include "game/data/LevelData.h"

#include <algorithm>

#include "engine/platform/ResetHooks.h"
#include "game/data/GameData.h"
#include "game/services/SingleInstance.h"

namespace {

constexpr int kLevelCode = 4;
SingleInstance<LevelData> instance;

bool isSeat(int seatIndex) {
  return seatIndex >= 0 && seatIndex < kSeatCount;
}

}  // namespace

const engine::ResetHook kResetLevelData("LevelData", &LevelData::releaseInstance);

LevelData* LevelData::getInstance() {
  return instance.get([] { return new LevelData(); });
}

void LevelData::releaseInstance() {
  instance.drop();
}

LevelData::LevelData() {
  // A new instance has GameData's types from the start, even before the first reset.
  copyTypesFromGameData();
}

LevelData::~LevelData() = default;

void LevelData::copyTypesFromGameData() {
  GameData* gameData = GameData::getInstance();
  for (int seat = 0; seat < kSeatCount; ++seat)
    playerTypes[static_cast<std::size_t>(seat)] = gameData->getPlayerType(seat);
}

void LevelData::dataChanged() {
  listeners.notify(kLevelCode);
}

void LevelData::resetLevelData() {
  playerSteps.fill(0);
  playerOrders.fill(0);
  copyTypesFromGameData();
  dataChanged();
}

// Only this roster takes the given types; the seat types GameData keeps for the next new match
// stay as they are.
void LevelData::resetLevelData(const std::array<int, kSeatCount>& types) {
  playerSteps.fill(0);
  playerOrders.fill(0);
  playerTypes = types;
  // Notifies last, so a listener that reads back sees the new types together with the cleared
  // results.
  dataChanged();
}

// Does not notify, so a caller can enter several seats and then call dataChanged once.
void LevelData::setPlayerData(int seatIndex, int order, int step) {
  if (!isSeat(seatIndex))
    return;
  playerOrders[static_cast<std::size_t>(seatIndex)] = order;
  playerSteps[static_cast<std::size_t>(seatIndex)] = step;
}

int LevelData::getPlayerType(int seatIndex) const {
  return isSeat(seatIndex) ? playerTypes[static_cast<std::size_t>(seatIndex)] : 0;
}

int LevelData::getPlayerStep(int seatIndex) const {
  return isSeat(seatIndex) ? playerSteps[static_cast<std::size_t>(seatIndex)] : 100;
}

int LevelData::getPlayerCount() const {
  return static_cast<int>(
      std::count_if(playerTypes.begin(), playerTypes.end(), [](int type) { return type != 0; }));
}

int LevelData::getOrderPlayerIndex(int order) const {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (playerOrders[static_cast<std::size_t>(seat)] == order)
      return seat;
  }
  return 0;
}

std::vector<LevelData::RankEntry> LevelData::getRankList() const {
  std::vector<RankEntry> list;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (playerTypes[static_cast<std::size_t>(seat)] != 0)
      list.push_back({playerOrders[static_cast<std::size_t>(seat)], seat});
  }
  // Seats without a place rank as 7, behind places 1 to 6, though their entries still carry 0.
  // With seat 0 second, seat 1 unplaced and seat 3 first, the list runs 3, 0, 1.
  const auto rank = [](const RankEntry& entry) {
    return entry.place > 0 ? entry.place : kSeatCount + 1;
  };
  // The list was built in ascending seat order, and the stable sort keeps that order between seats
  // that share a place.
  std::stable_sort(list.begin(), list.end(),
                   [&rank](const RankEntry& a, const RankEntry& b) { return rank(a) < rank(b); });
  return list;
}

void LevelData::addAListener(QXDataChangeListener* listener) {
  listeners.add(listener, kLevelCode);
}

void LevelData::removeAListener(QXDataChangeListener* listener) {
  listeners.remove(listener);
}
