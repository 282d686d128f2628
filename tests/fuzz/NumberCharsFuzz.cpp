// Number text on any bytes, as property lists and sprite sheets hold it: our reading is the
// standard library's (how much it takes, the error, the value), and a value printed and read
// again is the same value, printed as the standard library prints it.

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/platform/NumberChars.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <typename T>
bool same(T a, T b) {
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

template <typename T>
std::string printed(T value) {
  char buffer[64];
  const auto result = engine::toChars(buffer, buffer + sizeof buffer, value);
  fuzz::check(result.ec == std::errc(), "a number fits 64 characters");
  char standard[64];
  const auto expected = std::to_chars(standard, standard + sizeof standard, value);
  fuzz::check(std::string(buffer, result.ptr) == std::string(standard, expected.ptr),
              "a number prints as the standard library prints it");
  return std::string(buffer, result.ptr);
}

template <typename T>
void checkReading(std::string_view text) {
  T ours = T(-7.25);
  T standard = T(-7.25);
  const char* first = text.data();
  const char* last = first + text.size();
  const auto read = engine::fromChars(first, last, ours);
  const auto expected = std::from_chars(first, last, standard);
  fuzz::check(read.ptr == expected.ptr && read.ec == expected.ec,
              "a number reads as far as the standard library reads it, with its error");
  fuzz::check(same(ours, standard), "a number reads as the standard library reads it");
  if (read.ec != std::errc() || std::isnan(ours))
    return;
  const std::string again = printed(ours);
  T back = T(0);
  const auto reread = engine::fromChars(again.data(), again.data() + again.size(), back);
  fuzz::check(
      reread.ec == std::errc() && reread.ptr == again.data() + again.size() && same(back, ours),
      "a printed number reads back whole as the same value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::textOf(data, size);
  checkReading<double>(text);
  checkReading<float>(text);
  // The bytes as a value too, so every bit pattern prints.
  if (size >= sizeof(double)) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    printed(value);
    float single = 0;
    std::memcpy(&single, data, sizeof single);
    printed(single);
  }
  return 0;
}
