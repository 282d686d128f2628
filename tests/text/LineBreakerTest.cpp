#include "engine/text/LineBreaker.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every character is 10 pixels wide, so the expected lines can be worked out by hand.
int tenPerCharacter(std::string_view line) {
  return static_cast<int>(decodeUtf8(line).size()) * 10;
}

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
        BreakCase{
            "ChineseBreaksBetweenCharacters", "一二三四五六七", 30, {"一二三", "四五六", "七"}},
        BreakCase{"JapaneseKanaBreaks", "あいうえお", 20, {"あい", "うえ", "お"}},
        BreakCase{"LatinThenChineseFillsTheLine", "ab 一二三四", 40, {"ab 一", "二三四"}},
        BreakCase{"NarrowerThanOneCharacterStillProgresses", "abc", 5, {"a", "b", "c"}},
        BreakCase{"EmptyText", "", 50, {""}},
        BreakCase{"BlankParagraphIsOneEmptyLine", "   ", 50, {""}},
        BreakCase{"LeadingSpacesKeptWhenTheLineFits", "  ab", 40, {"  ab"}},
        BreakCase{
            "IdeographicSpacesAllDroppedAtTheBreak", "一\u3000\u3000\u3000二", 30, {"一", "二"}},
        BreakCase{"BreaksAfterAHyphen", "well-known", 60, {"well-", "known"}},
        BreakCase{"IdeographicSpaceAfterAFullLineHangs", "\u044C\u3000", 10, {"\u044C"}},
        BreakCase{"IdeographicSpaceBetweenFullLinesIsDropped",
                  "\u044C\u3000\u044C",
                  10,
                  {"\u044C", "\u044C"}},
        BreakCase{"NoBreakInsideANumberWithItsSign", "a 1.5% b", 40, {"a", "1.5%", "b"}},
        BreakCase{"KoreanBreaksAtSpacesOnly", "가나다 라마바사", 60, {"가나다", "라마바사"}},
        BreakCase{"KoreanKeepsANumberWithItsWord", "말 10개를", 50, {"말", "10개를"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Chinese and Japanese never start a line with 。、！？ー or a closing bracket (the character in
// front of the mark goes to the next line with it), nor end one with an opening bracket.
INSTANTIATE_TEST_SUITE_P(
    NoLineStart, LineBreakerCases,
    ::testing::Values(
        BreakCase{"FullStopGoesWithTheCharacterBeforeIt", "一二三。", 30, {"一二", "三。"}},
        BreakCase{"IdeographicCommaToo", "一二三、四五", 30, {"一二", "三、四", "五"}},
        BreakCase{"ExclamationAndQuestion", "一二三！四五六？", 30, {"一二", "三！四", "五六？"}},
        BreakCase{"LongVowelMark", "カタカナー", 40, {"カタカ", "ナー"}},
        BreakCase{"ClosingCornerBracket", "「一二」三", 30, {"「一", "二」三"}},
        BreakCase{"ClosingBracketThenFullStop", "一二三）。", 40, {"一二", "三）。"}},
        BreakCase{"OpeningBracketGoesWithWhatFollows", "一二（三）", 40, {"一二", "（三）"}},
        BreakCase{"MarkThatFitsStaysOnTheLine", "一二。三四", 30, {"一二。", "三四"}},
        BreakCase{"LatinPunctuationAfterChinese", "一二三!", 30, {"一二", "三!"}},
        BreakCase{"CutWordKeepsItsFullStop", "abcdefgh.", 40, {"abcd", "efg", "h."}},
        BreakCase{"TooNarrowForTwoTheMarkStartsALine", "一。", 10, {"一", "。"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A combining mark is drawn on the character before it, so a line never starts with one: not
// when a word wider than the line is cut (an Arabic fatha, U+064E, after each letter), and not
// after a space, where the line breaking rules would allow it.
INSTANTIATE_TEST_SUITE_P(
    CombiningMarks, LineBreakerCases,
    ::testing::Values(
        BreakCase{"CutWordKeepsEachLetterWithItsFatha",
                  "\u0628\u064E\u0628\u064E\u0628\u064E",
                  30,
                  {"\u0628\u064E", "\u0628\u064E", "\u0628\u064E"}},
        BreakCase{"CutLatinWordKeepsItsAccent", "abe\u0301cd", 30, {"ab", "e\u0301c", "d"}},
        BreakCase{"MarkAfterASpaceStaysWithIt", "ab \u064Ecd", 70, {"ab \u064Ecd"}},
        BreakCase{"MarkAfterASpaceIsKeptWhenCut", "ab \u064Ecd", 30, {"ab", " \u064Ec", "d"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Found by fuzzing: spaces that start a paragraph which then has to break came out as an empty
// first line, and so did a space after a character wider than the line. Widths here are bytes.
class LeadingSpacesBeforeABreak : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LeadingSpacesBeforeABreak, DoNotBecomeAnEmptyFirstLine) {
  const BreakCase& c = GetParam();
  const MeasureLine bytes = [](std::string_view line) { return static_cast<int>(line.size()); };
  EXPECT_EQ(breakLines(c.text, c.maxWidth, bytes), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeadingSpacesBeforeABreak,
    ::testing::Values(
        BreakCase{"WordThatFitsAlone", "  Hello", 5, {"Hello"}},
        BreakCase{"SpacesAndTabsBetweenWords", "   ab cd\t\tef", 3, {"ab", "cd", "ef"}},
        BreakCase{"WordCutInside", "  abcdefg", 3, {"abc", "def", "g"}},
        BreakCase{"SecondParagraph", "ab\n  Hello", 5, {"ab", "Hello"}},
        BreakCase{"WideCharacterThenSpaceEndsTheParagraph", "x\xD1\x93 ", 1, {"x", "\xD1\x93"}},
        BreakCase{"WideCharacterThenSpaceBeforeAWord", "x\xD1\x93 y", 1, {"x", "\xD1\x93", "y"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace engine
