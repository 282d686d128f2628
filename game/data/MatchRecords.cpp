/*
 * Folds settled matches into three counters per number of seats, held in the settings store. A
 * match's roster is first reduced to the lone person's finish, which is then added to the stored
 * record by reading it, changing it and writing all three values back. Reading repairs values that
 * cannot be right, so a damaged one is replaced in the store when the next match at that number of
 * seats is counted. Counting alone changes only the store's memory; adding and clearing also flush
 * it.
 */
#include "game/data/MatchRecords.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/Backends.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/LevelData.h"
#include "game/rules/BoardDefs.h"

const char* const formate_RecordPlayed = "record_played_%d";
const char* const formate_RecordWon = "record_won_%d";
const char* const formate_RecordBestRounds = "record_best_rounds_%d";

namespace {

constexpr const char* kTag = "MatchRecords";

bool isSeatCount(int seatCount) {
  return seatCount >= MatchRecords::kMinSeats && seatCount <= MatchRecords::kMaxSeats;
}

int readCount(const std::string& key) {
  const int value = engine::settingsStore().getInt(key, 0);
  if (value >= 0)
    return value;
  engine::Log::warn(kTag, "stored %s is %d; it counts as 0", key.c_str(), value);
  return 0;
}

}  // namespace

std::optional<PersonFinish> lonePersonFinish(const LevelData& roster) {
  std::optional<PersonFinish> finish;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (roster.getPlayerType(seat) != PT_HUMAN)
      continue;
    // A second person's seat ends the search with nothing, whatever places the seats hold.
    if (finish)
      return std::nullopt;
    finish = PersonFinish{seat, 0, roster.getPlayerStep(seat), roster.getPlayerCount()};
  }
  if (!finish)
    return std::nullopt;
  // The place starts as 0 and is taken from the rank list, where a seat without a place also has
  // 0; the check below therefore turns away an unfinished person.
  for (const LevelData::RankEntry& rank : roster.getRankList()) {
    if (rank.seatIndex == finish->seatIndex)
      finish->place = rank.place;
  }
  if (finish->place < 1)
    return std::nullopt;
  return finish;
}

// The format must hold exactly one %d, since it goes straight to snprintf: "record_won_%d" with 4
// gives "record_won_4".
std::string MatchRecords::key(const char* format, int seatCount) {
  char text[64];
  std::snprintf(text, sizeof text, format, seatCount);
  return text;
}

SeatCountRecord MatchRecords::read(int seatCount) {
  if (!isSeatCount(seatCount))
    return {};
  SeatCountRecord record;
  record.played = readCount(key(formate_RecordPlayed, seatCount));
  record.won = readCount(key(formate_RecordWon, seatCount));
  record.bestRounds = readCount(key(formate_RecordBestRounds, seatCount));
  // With 5 wins stored for 3 matches the record reads as 3 of 3. Only the returned copy is mended
  // here.
  if (record.won > record.played) {
    engine::Log::warn(kTag, "%d wins stored for %d matches of %d seats; they count as %d",
                      record.won, record.played, seatCount, record.played);
    record.won = record.played;
  }
  return record;
}

void MatchRecords::add(const PersonFinish& finish) {
  if (!isSeatCount(finish.seatCount))
    return;
  count(finish);
  if (!engine::settingsStore().flush())
    engine::Log::warn(kTag, "the records could not be written");
}

void MatchRecords::count(const PersonFinish& finish) {
  if (!isSeatCount(finish.seatCount))
    return;
  SeatCountRecord record = read(finish.seatCount);
  constexpr int kMost = std::numeric_limits<int>::max();
  // Adding one to the largest int would overflow, which is undefined for a signed type, so the
  // count stops there.
  if (record.played < kMost)
    ++record.played;
  if (finish.place == 1 && record.won < record.played)
    ++record.won;
  // A best of 0 means no finish yet and so loses to any real one: 40 replaces 0, 45 then changes
  // nothing, 38 replaces 40.
  if (finish.rounds > 0 && (record.bestRounds == 0 || finish.rounds < record.bestRounds))
    record.bestRounds = finish.rounds;
  engine::SettingsStore& store = engine::settingsStore();
  store.setInt(key(formate_RecordPlayed, finish.seatCount), record.played);
  store.setInt(key(formate_RecordWon, finish.seatCount), record.won);
  store.setInt(key(formate_RecordBestRounds, finish.seatCount), record.bestRounds);
}

void MatchRecords::clear() {
  engine::SettingsStore& store = engine::settingsStore();
  for (int seats = kMinSeats; seats <= kMaxSeats; ++seats) {
    for (const char* format : {formate_RecordPlayed, formate_RecordWon, formate_RecordBestRounds})
      store.setInt(key(format, seats), 0);
  }
  if (!store.flush())
    engine::Log::warn(kTag, "the cleared records could not be written");
}
