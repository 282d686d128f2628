/*
 * Checks the direction of a paragraph and the order in which its pieces stand on screen. Each
 * table row feeds one line to startsRightToLeft and visualRuns and compares both results with the
 * row. Runs are listed by screen position, while the text inside a run keeps its reading order, so
 * a right-to-left line lists its last piece first.
 */
#include "engine/text/BidiRuns.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stay beside BidiRun and outside
// the unnamed namespace; otherwise failures would not print runs this way.
void PrintTo(const BidiRun& run, std::ostream* out) {
  *out << (run.rightToLeft ? "rtl[" : "ltr[") << run.text << "]";
}

namespace {

struct BidiCase {
  const char* name;
  const char* line;
  bool rightToLeft;             // the paragraph
  // Spaces and punctuation belong to a run too: in an Arabic label followed by 35, the number
  // comes first, and the colon and space stay in the Arabic run.
  std::vector<BidiRun> placed;  // left to right on screen
};

class BidiLayout : public ::testing::TestWithParam<BidiCase> {};

TEST_P(BidiLayout, PlacesRunsLeftToRightOnScreen) {
  const BidiCase& c = GetParam();
  EXPECT_EQ(startsRightToLeft(c.line), c.rightToLeft);
  EXPECT_EQ(visualRuns(c.line), c.placed);
}

// The name field becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Table, BidiLayout,
    ::testing::Values(
        BidiCase{"LatinWithNumberIsOneRun", "Moves: 35", false, {{"Moves: 35", false}}},
        BidiCase{"DigitsAloneAreLeftToRight", "12345", false, {{"12345", false}}},
        BidiCase{"ArabicAloneIsOneRun", "مرحبا بك!", true, {{"مرحبا بك!", true}}},
        BidiCase{"NumberAfterArabicStandsLeftOfIt",
                 "النقلات: 35",
                 true,
                 {{"35", false}, {"النقلات: ", true}}},
        BidiCase{"ArabicIndicDigitsToo", "النقلات: ٣٥", true, {{"٣٥", false}, {"النقلات: ", true}}},
        BidiCase{
            "NumberFirstStandsRightOfTheWords", "35 نقلة", true, {{" نقلة", true}, {"35", false}}},
        BidiCase{"SeparatorBetweenDigitsStaysInTheNumber",
                 "الوقت 3:05 الآن",
                 true,
                 {{" الآن", true}, {"3:05", false}, {"الوقت ", true}}},
        BidiCase{"PercentJoinsItsNumber", "50% مكتمل", true, {{" مكتمل", true}, {"50%", false}}},
        BidiCase{"LatinWordAndNumberInArabic",
                 "لاعب Zelmo 2",
                 true,
                 {{"Zelmo 2", false}, {"لاعب ", true}}},
        BidiCase{
            "ArabicInsideLatin", "Score 12, لاعب", false, {{"Score 12, ", false}, {"لاعب", true}}},
        BidiCase{"TwoArabicWordsAroundLatinInLatin",
                 "a مرحبا بك b",
                 false,
                 {{"a ", false}, {"مرحبا بك", true}, {" b", false}}},
        // Hebrew was taken for a left-to-right script and its words came out backwards.
        BidiCase{"HebrewIsRightToLeft", "משחק חדש!", true, {{"משחק חדש!", true}}},
        BidiCase{"NumberAfterHebrewStandsLeftOfIt",
                 "מהלכים: 35",
                 true,
                 {{"35", false}, {"מהלכים: ", true}}},
        BidiCase{"HebrewInsideLatin", "Zelmo שלום", false, {{"Zelmo ", false}, {"שלום", true}}},
        BidiCase{"Empty", "", false, {}}),
    [](const ::testing::TestParamInfo<BidiCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
