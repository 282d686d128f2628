/*
 * Turns the roster's six seat records into the sorted rows of the result list, leaving out seats
 * nobody plays.
 */
#include "game/match/RankRows.h"

#include <algorithm>

#include "game/board/BoardDefs.h"
#include "game/data/LevelData.h"

std::vector<RankRow> rankRows(const std::array<SeatRecord, 6>& seats) {
  std::vector<RankRow> rows;
  for (int seat = 0; seat < 6; ++seat) {
    const SeatRecord& record = seats[static_cast<std::size_t>(seat)];
    if (record.playerType == PT_NONE)
      continue;
    // A negative place counts as none and becomes 0.
    rows.push_back({std::max(record.place, 0), seat, record.playerType, record.step});
  }
  // Stable, so seats sharing a place keep their seat order.
  std::stable_sort(rows.begin(), rows.end(), [](const RankRow& a, const RankRow& b) {
    // Place 0 would sort first as a number, so a row with a place goes ahead of one without:
    // places 0, 2, 1 come out as 1, 2, 0.
    if ((a.place == 0) != (b.place == 0))
      return b.place == 0;
    return a.place < b.place;
  });
  return rows;
}

std::vector<RankRow> rankRowsOfCurrentMatch() {
  const LevelData* roster = LevelData::getInstance();
  std::array<SeatRecord, 6> seats;
  for (int seat = 0; seat < 6; ++seat) {
    seats[static_cast<std::size_t>(seat)] = {
        roster->getPlayerType(seat), roster->getPlayerOrder(seat), roster->getPlayerStep(seat)};
  }
  return rankRows(seats);
}
