#pragma once

#include <optional>
#include <ostream>
#include <string>

class LevelData;

// Settings store keys of the records, filled with the number of seats (2..6) in decimal.
extern const char* const formate_RecordPlayed;
extern const char* const formate_RecordWon;
extern const char* const formate_RecordBestRounds;

// Where the one person of a match finished. Matches with no person or with several have none:
// the records and the headline speak to a player alone against the computer.
struct PersonFinish {
  int seatIndex = 0;
  int place = 0;   // 1 is a win
  int rounds = 0;  // the round in which the person filled the target corner
  int seatCount = 0;
  bool operator==(const PersonFinish&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PersonFinish& finish) {
  return out << "{seat " << finish.seatIndex << ", place " << finish.place << ", round "
             << finish.rounds << ", of " << finish.seatCount << "}";
}

// The person's finish in the roster; nothing unless exactly one seat is a person's and it has a
// place.
std::optional<PersonFinish> lonePersonFinish(const LevelData& roster);

// The person's settled matches at one number of seats.
struct SeatCountRecord {
  int played = 0;
  int won = 0;
  int bestRounds = 0;  // fewest rounds to finish; 0 before the first
  bool operator==(const SeatCountRecord&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SeatCountRecord& record) {
  return out << "{played " << record.played << ", won " << record.won << ", best "
             << record.bestRounds << "}";
}

// The records kept in the settings store, by number of seats.
class MatchRecords {
 public:
  static constexpr int kMinSeats = 2;
  static constexpr int kMaxSeats = 6;

  // The record at that number of seats; all zero outside 2..6. A stored value that cannot be
  // right (negative, or more wins than matches) reads as the nearest sound one, with a log line.
  static SeatCountRecord read(int seatCount);
  // Counts one settled match: played, won for place 1, best rounds when fewer; written at once.
  // A finish at a number of seats outside 2..6 is ignored. A count at the largest int stays.
  static void add(const PersonFinish& finish);
  // The same count in the store's memory only, for a caller that writes it with its own flush.
  static void count(const PersonFinish& finish);
  // Every number of seats back to no matches; written at once.
  static void clear();
  static std::string key(const char* format, int seatCount);
};
