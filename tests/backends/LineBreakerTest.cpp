/*
 * Checks how text is split into lines under a width limit, using a measuring function that makes
 * widths easy to count. Each row's text and limit go through breakLines, and the whole list of
 * lines is compared, so a missing, extra or empty line fails.
 */
#include "engine/backends/sdl/LineBreaker.h"

#include "engine/backends/sdl/Utf8.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// Every character is 10 pixels wide, so the expected lines can be worked out by hand.
int tenPerCharacter(std::string_view line) { return static_cast<int>(decodeUtf8(line).size()) * 10; }

// A maxWidth of 0 turns wrapping off, but line feeds still split the text.
struct BreakCase {
    const char* name;
    const char* text;
    int maxWidth;
    std::vector<std::string> lines;
};

class LineBreakerCases : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakerCases, BreaksAsExpected) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(breakLines(c.text, c.maxWidth, tenPerCharacter), c.lines);
}

// A line may fill the limit exactly: "abc def" is 7 characters, or 70. A word too long for any
// line starts on a fresh one before being cut, so "ab abcdefgh" at 40 gives "ab", "abcd", "efgh".
INSTANTIATE_TEST_SUITE_P(
    Table, LineBreakerCases,
    ::testing::Values(
        BreakCase{"NoWidthKeepsOneLine", "hello world and more", 0, {"hello world and more"}},
        BreakCase{"LineFeedsAlwaysBreak", "a\n\nb", 0, {"a", "", "b"}},
        BreakCase{"LineFeedsWithWidth", "ab\ncd", 100, {"ab", "cd"}},
        BreakCase{"BreaksAtSpaceWhenFull", "hello world foo", 110, {"hello world", "foo"}},
        BreakCase{"DropsSpacesAtTheBreak", "aaa   bbb", 30, {"aaa", "bbb"}},
        BreakCase{"ExactFitStaysOnOneLine", "abc def", 70, {"abc def"}},
        BreakCase{"WordTooLongIsCut", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        BreakCase{"LongWordAfterShortOne", "ab abcdefgh", 40, {"ab", "abcd", "efgh"}},
        BreakCase{"ChineseBreaksBetweenCharacters", "一二三四五六七", 30, {"一二三", "四五六", "七"}},
        BreakCase{"JapaneseKanaBreaks", "あいうえお", 20, {"あい", "うえ", "お"}},
        BreakCase{"LatinThenChineseFillsTheLine", "ab 一二三四", 40, {"ab 一", "二三四"}},
        BreakCase{"NarrowerThanOneCharacterStillProgresses", "abc", 5, {"a", "b", "c"}},
        BreakCase{"EmptyText", "", 50, {""}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace engine::sdl
