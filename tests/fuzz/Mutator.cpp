/*
 * Derives new fuzz inputs from a seed by stacking a few random edits on a copy of it. Every choice
 * is drawn from one 64-bit state, so the result depends on the seed, the arguments and the draws
 * made before. Adding, dropping or reordering a draw changes every input that follows.
 */
#include "tests/fuzz/Mutator.h"

#include <string_view>

namespace fuzz {

namespace {

// Bytes that mean something to the readers under test.
constexpr char kSpecial[] = "<>/&;\"'={},.-_@: \n\r\t0123456789e+\x00\x7f\x80\xff";
// The explicit length keeps the NUL inside the array and drops only the terminator.
constexpr std::string_view kSpecialBytes{kSpecial, sizeof kSpecial - 1};

}  // namespace

std::uint64_t Mutator::next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// A bound of 0 returns 0 without drawing, which avoids a division by zero.
std::size_t Mutator::below(std::size_t bound) {
  return bound == 0 ? 0 : static_cast<std::size_t>(next() % bound);
}

void Mutator::editOnce(std::string& data, const std::vector<std::string>& others) {
  // May equal data.size(), so inserts can append and a cut can leave the data whole.
  const std::size_t at = below(data.size() + 1);
  switch (below(8)) {
    case 0:
      if (!data.empty())
        data[below(data.size())] ^= static_cast<char>(1u << below(8));
      break;
    case 1:
      if (!data.empty())
        data[below(data.size())] = kSpecialBytes[below(kSpecialBytes.size())];
      break;
    case 2:
      data.insert(at, 1, kSpecialBytes[below(kSpecialBytes.size())]);
      break;
    case 3:
      data.resize(at);
      break;
    case 4: {
      const std::size_t length = below(data.size() - at + 1);
      data.insert(at, data.substr(at, length));
      break;
    }
    case 5: {
      const std::size_t length = below(data.size() - at + 1);
      data.erase(at, length);
      break;
    }
    case 6: {
      // Numbers change while the markup around them stays whole.
      const std::size_t digit = data.find_first_of("0123456789", at);
      if (digit != std::string::npos)
        data[digit] = "0123456789-.e9"[below(14)];
      break;
    }
    default: {
      if (others.empty())
        break;
      // May be the seed that data came from: "ABCD" with at 3 and from 1 becomes "ABCBCD".
      const std::string& other = others[below(others.size())];
      const std::size_t from = below(other.size() + 1);
      data = data.substr(0, at) + other.substr(from);
      break;
    }
  }
}

std::string Mutator::mutate(const std::string& input, const std::vector<std::string>& others,
                            std::size_t maxSize) {
  std::string data = input;
  // Half the time one edit, otherwise 2 plus 0 to 2.
  const std::size_t edits = below(2) == 0 ? 1 : 2 + below(3);
  for (std::size_t i = 0; i < edits; ++i) {
    editOnce(data, others);
    // Cutting after each edit keeps repeated duplication from building up.
    if (data.size() > maxSize)
      data.resize(maxSize);
  }
  return data;
}

}  // namespace fuzz
