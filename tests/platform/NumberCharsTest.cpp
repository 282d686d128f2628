/*
 * Holds the engine's number reading and printing against the standard library's, on chosen cases
 * and on random bit patterns, and then against numbers the game stores as text. Both sides of a
 * comparison go through the same small templates, so they get the same input and buffer size.
 * Reads are compared by characters consumed, error code and value, prints by their exact text. The
 * stored numbers need no reference, since their own text must come back.
 */
#include "engine/platform/NumberChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

// The desktop's standard library has the floating-point conversions that the browser's lacks:
// our own must give exactly what they give.
namespace {

struct ReadResult {
  std::ptrdiff_t consumed;
  std::errc error;
  double value;
};

template <typename T, typename Read>
ReadResult readWith(Read read, std::string_view text) {
  // A failed standard read leaves the value untouched, so starting from a recognisable number
  // shows whether ours does the same. -7.25 is exact in both float and double.
  T value = T(-7.25);
  const auto result = read(text.data(), text.data() + text.size(), value);
  return {result.ptr - text.data(), result.ec, static_cast<double>(value)};
}

template <typename T>
void expectSameRead(std::string_view text) {
  const ReadResult ours = readWith<T>(
      [](const char* f, const char* l, T& v) { return engine::fromChars(f, l, v); }, text);
  const ReadResult standard = readWith<T>(
      [](const char* f, const char* l, T& v) { return std::from_chars(f, l, v); }, text);
  EXPECT_EQ(ours.consumed, standard.consumed) << "'" << text << "'";
  EXPECT_EQ(ours.error, standard.error) << "'" << text << "'";
  // NaN is unequal to itself, so it needs its own check.
  if (std::isnan(standard.value))
    EXPECT_TRUE(std::isnan(ours.value)) << "'" << text << "'";
  else
    EXPECT_EQ(ours.value, standard.value) << "'" << text << "'";
}

template <typename T>
std::string printWith(bool own, T value) {
  // Without a format the shortest text that reads back exactly is printed; the longest for a
  // double, such as -1.7976931348623157e+308, takes 24 characters.
  char buffer[64];
  const auto result = own ? engine::toChars(buffer, buffer + sizeof buffer, value)
                          : std::to_chars(buffer, buffer + sizeof buffer, value);
  // No terminator is written, so the returned end pointer gives the length.
  return std::string(buffer, result.ptr);
}

}  // namespace

TEST(NumberChars, ReadsWhatTheStandardReads) {
  // Many cases are valid only in part: "1e" consumes one character because an exponent needs
  // digits, "1e+2x" consumes four and "0x10" just the zero. A leading plus or space is refused,
  // and "1e400" is consumed whole but reported as out of range.
  const char* const cases[] = {"0",
                               "-0",
                               "1",
                               "1.5",
                               "-2.25",
                               ".5",
                               "5.",
                               "0.1",
                               "1e3",
                               "1E-3",
                               "1e",
                               "1e+",
                               "1e+2x",
                               "12abc",
                               "+1",
                               " 1",
                               "",
                               "-",
                               ".",
                               "-.",
                               "e5",
                               "inf",
                               "-INF",
                               "infinity",
                               "infx",
                               "nan",
                               "NaN(123)",
                               "nan(",
                               "1e400",
                               "-1e400",
                               "1e-400",
                               "0x10",
                               "00012",
                               "1.2.3",
                               "3.14159265358979323846",
                               "123456789012345678901234567890",
                               "0.3000000000000000444",
                               "4.9e-324",
                               "1.7976931348623157e308",
                               "750",
                               "1334.25"};
  for (const char* text : cases) {
    expectSameRead<double>(text);
    // 1.7976931348623157e308 fits a double but is out of range for a float, so the second pass
    // reaches other outcomes with the same text.
    expectSameRead<float>(text);
  }
}

TEST(NumberChars, PrintsWhatTheStandardPrints) {
  // Several values lie around the switch between plain and exponent notation, where the shorter
  // text wins and a tie goes to plain: 1e-4 prints as 1e-04 (five characters against six), while
  // 0.000123 stays plain, as both forms take eight.
  const double cases[] = {0.0,
                          -0.0,
                          1.0,
                          -1.0,
                          0.5,
                          0.1,
                          1.0 / 3.0,
                          100.0,
                          1e20,
                          1e21,
                          1e-4,
                          1e-5,
                          123456789.0,
                          0.000123,
                          1e100,
                          5e-324,
                          1.7976931348623157e308,
                          750.0,
                          1334.5,
                          2.0 / 3.0,
                          12.34,
                          1e15,
                          1e16,
                          1e17,
                          123.456e10};
  for (double value : cases) {
    EXPECT_EQ(printWith(true, value), printWith(false, value)) << value;
    EXPECT_EQ(printWith(true, static_cast<float>(value)),
              printWith(false, static_cast<float>(value)))
        << value;
  }
  EXPECT_EQ(printWith(true, HUGE_VAL), printWith(false, HUGE_VAL));
  EXPECT_EQ(printWith(true, -HUGE_VAL), printWith(false, -HUGE_VAL));
}

TEST(NumberChars, RandomValuesPrintAndReadBackLikeTheStandard) {
  std::mt19937_64 bits(20240617);
  for (int i = 0; i < 5000; ++i) {
    const std::uint64_t word = bits();
    double value = 0;
    // Copying raw bits spreads the values over the whole exponent range, subnormals included,
    // which a uniform distribution would hardly touch. Patterns that form an infinity or NaN are
    // passed over.
    std::memcpy(&value, &word, sizeof value);
    if (!std::isfinite(value))
      continue;
    const std::string ours = printWith(true, value);
    ASSERT_EQ(ours, printWith(false, value));
    double back = 0;
    ASSERT_EQ(engine::fromChars(ours.data(), ours.data() + ours.size(), back).ec, std::errc());
    ASSERT_EQ(back, value) << ours;
    // Steps of 1/64 from -9999 to just under 21251 need at most 21 significant bits, so the float
    // holds them exactly. A remainder of 640000 gives 10000 - 9999 = 1.
    const auto single = static_cast<float>(static_cast<double>(word % 2000000) / 64.0 - 9999.0);
    ASSERT_EQ(printWith(true, single), printWith(false, single));
  }
}

TEST(NumberChars, ReportsATooSmallBuffer) {
  char buffer[3];
  const auto result = engine::toChars(buffer, buffer + sizeof buffer, 0.125);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
}

// What the game already stores must print back byte for byte: the sprite sheets' geometry
// (whole pixels, offsets that may be negative), the design sizes, and the reals a property list
// keeps, read and printed again.
TEST(NumberChars, StoredValuesPrintBackUnchanged) {
  const char* const stored[] = {
      "0",    "2",    "16",   "28",     "84",      "96",      "132",  "250",  "750",  "818",
      "838",  "1002", "1266", "1334",   "-1",      "-2",      "-17",  "0.5",  "1.5",  "-0.5",
      "0.25", "0.1",  "0.02", "0.0625", "1334.5",  "1334.25", "60",   "1080", "2400", "2048",
      "1536", "0.6",  "0.75", "1.2",    "3.14159", "1e+21",   "1e-05"};
  for (const char* text : stored) {
    const std::string_view view(text);
    double value = 0;
    const auto read = engine::fromChars(view.data(), view.data() + view.size(), value);
    ASSERT_EQ(read.ec, std::errc()) << text;
    ASSERT_EQ(read.ptr, view.data() + view.size()) << text;
    EXPECT_EQ(printWith(true, value), text);
    // The narrowed value still prints as the short text, since a float needs just enough digits to
    // tell it from its neighbours: 0.1 stays 0.1.
    EXPECT_EQ(printWith(true, static_cast<float>(value)), text);
  }
}

// Every number of the committed sprite sheets' geometry strings, "{{x,y},{w,h}}", reads and
// prints back as it is written.
TEST(NumberChars, SheetGeometryNumbersPrintBackUnchanged) {
  // Counts the numbers checked, so that a wrong folder or a changed file format cannot let the
  // test pass without comparing anything.
  int seen = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(ZELMO_RESOURCES_SOURCE) / "res")) {
    if (entry.path().extension() != ".plist")
      continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t open = text.find("<string>{"); open != std::string::npos;
         open = text.find("<string>{", open + 1)) {
      const std::size_t close = text.find("</string>", open);
      // "<string>" is eight characters long, so the text starts at its brace. Strings that do not
      // begin with a brace, such as file names, are not matched.
      const std::string geometry = text.substr(open + 8, close - open - 8);
      std::size_t i = 0;
      while (i < geometry.size()) {
        // For {{2,4},{60,62}} the scan yields 2, 4, 60 and 62: a number runs from a minus or digit
        // up to the first character that cannot belong to one, and the next search starts there.
        const std::size_t start = geometry.find_first_of("-0123456789", i);
        if (start == std::string::npos)
          break;
        const std::size_t end = geometry.find_first_not_of("-+.0123456789eE", start);
        const std::string number = geometry.substr(start, end - start);
        double value = 0;
        ASSERT_EQ(engine::fromChars(number.data(), number.data() + number.size(), value).ec,
                  std::errc())
            << number;
        EXPECT_EQ(printWith(true, value), number) << entry.path();
        ++seen;
        i = end;
      }
    }
  }
  EXPECT_GT(seen, 100);
}
