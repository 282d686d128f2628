#pragma once

#include <array>
#include <vector>

// One row of the result list: a seat of the match with the place and round it finished in.
struct RankRow {
  int place = 0;  // 0 for a seat that has no place
  int seatIndex = 0;
  int playerType = 0;
  int step = 0;
  bool operator==(const RankRow&) const = default;
};

// What the roster knows of one seat.
struct SeatRecord {
  int playerType = 0;
  int place = 0;
  int step = 0;
};

// Every seat of the match once, by place and then by seat index. Seats the round limit ranked
// together show the same place, and the places after them are held by nobody, so nothing is
// listed for those. A seat without a place (not expected once a match is settled) comes last.
std::vector<RankRow> rankRows(const std::array<SeatRecord, 6>& seats);

// rankRows of the current match's roster.
std::vector<RankRow> rankRowsOfCurrentMatch();
