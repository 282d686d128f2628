#pragma once

#include <cstdint>
#include <vector>

// The search's memory of positions it has rated, by key: the rating, whether it is exact or a
// bound, the depth it was searched to and the best move found. One slot per key, always
// replaced; sized once, so the search itself allocates nothing.
class TranspositionTable {
 public:
  enum Bound : std::uint8_t { kNone = 0, kExact = 1, kLower = 2, kUpper = 3 };

  struct Entry {
    std::uint64_t key = 0;
    std::int16_t score = 0;
    std::int16_t from = -1;
    std::int16_t to = -1;
    std::int8_t depth = -1;
    Bound bound = kNone;
  };

  explicit TranspositionTable(int bits);

  // The entry of the key, or null.
  const Entry* find(std::uint64_t key) const;
  void store(const Entry& entry);

 private:
  std::vector<Entry> slots_;
  std::uint64_t mask_;
};
