#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// Deterministic mutations for the replay runs: the same seed always gives the same inputs,
// so a failure in CI replays the same way on a desktop.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : state_(seed) {}

  // One to four stacked edits of input: bit flips, special bytes, digits, truncation, duplication,
  // deletion, splicing with one of others. Never longer than maxSize.
  std::string mutate(const std::string& input, const std::vector<std::string>& others,
                     std::size_t maxSize = 1 << 16);

 private:
  std::uint64_t next();
  std::size_t below(std::size_t bound);
  void editOnce(std::string& data, const std::vector<std::string>& others);

  std::uint64_t state_;
};

}  // namespace fuzz
