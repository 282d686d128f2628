/*
 * Feeds format texts to countConversions and compares its two counts, conversions that take one
 * plain int and all others, with the numbers in each row.
 */
#include "tests/strings/FormatCheck.h"

#include <gtest/gtest.h>

namespace zelmo::stringscheck {
namespace {

struct FormatCase {
  const char* format;
  int integers;
  int others;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase.
void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << '"' << c.format << '"';
}

class FormatCheckTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatCheckTest, CountsIntegerAndOtherConversions) {
  const FormatCase& c = GetParam();
  const FormatConversions found = countConversions(c.format);
  EXPECT_EQ(found.integers, c.integers) << c.format;
  EXPECT_EQ(found.others, c.others) << c.format;
}

// In "%d%" the first conversion counts as an integer and the lone percent sign at the end as
// other, giving 1 and 1. In "%*d" the star ends the scan as one other, and the d after it is read
// as ordinary text.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatCheckTest,
    testing::Values(FormatCase{"%d moves", 1, 0}, FormatCase{"Ходов: %d", 1, 0},
                    FormatCase{"%i", 1, 0}, FormatCase{"%3d", 1, 0}, FormatCase{"%-02d", 1, 0},
                    FormatCase{"no placeholder", 0, 0}, FormatCase{"100%% in %d", 1, 0},
                    FormatCase{"%d of %d", 2, 0}, FormatCase{"%s moves", 0, 1},
                    FormatCase{"%ld", 0, 1}, FormatCase{"%lld", 0, 1}, FormatCase{"%hd", 0, 1},
                    FormatCase{"%*d", 0, 1}, FormatCase{"%u", 0, 1}, FormatCase{"%d%", 1, 1},
                    FormatCase{"%d %n", 1, 1}, FormatCase{"%", 0, 1}));

}  // namespace
}  // namespace zelmo::stringscheck
