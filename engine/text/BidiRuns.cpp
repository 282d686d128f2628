/*
 * Turns one line of logical text into pieces ordered left to right on screen. Each character is
 * given a Kind, resolvedKinds settles the weak and neutral ones from their neighbours, and levelOf
 * turns the result into a number whose odd values mean right-to-left. visualRuns then groups equal
 * levels into byte ranges and reverses stretches of them. The paragraph direction from
 * startsRightToLeft feeds every stage after the first, so it has to be known before any kind is
 * resolved.
 */
#include "engine/text/BidiRuns.h"

#include "engine/text/TextScript.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

// L and R are letters with a direction, Number a digit, Separator may sit inside a number,
// Terminator may stand next to one, Mark takes the class of the character before it.
enum class Kind { L, R, Number, Separator, Terminator, Neutral, Mark };

bool inRange(char32_t c, char32_t low, char32_t high) {
  return c >= low && c <= high;
}

Kind kindOf(char32_t c) {
  // Digits and number signs are tested before isArabicChar because 0x0660 to 0x0669, 0x06F0 to
  // 0x06F9 and 0x066A to 0x066C lie inside its range and would otherwise become R.
  if (inRange(c, U'0', U'9') || inRange(c, 0x0660, 0x0669) || inRange(c, 0x06F0, 0x06F9))
    return Kind::Number;
  if (c == U'.' || c == U',' || c == U':' || c == U'/' || c == U'+' || c == U'-' || c == 0x066B ||
      c == 0x066C) {
    return Kind::Separator;
  }
  if (c == U'%' || c == U'#' || c == U'$' || c == 0x066A || c == 0x00B0)
    return Kind::Terminator;
  if (isArabicChar(c) || isHebrewChar(c))
    return Kind::R;
  if (inRange(c, 0x0300, 0x036F))
    return Kind::Mark;
  if (c < 0x80)
    return (inRange(c, U'a', U'z') || inRange(c, U'A', U'Z')) ? Kind::L : Kind::Neutral;
  if (inRange(c, 0x00A0, 0x00BF) || c == 0x00D7 || c == 0x00F7 || inRange(c, 0x2000, 0x2BFF) ||
      inRange(c, 0x3000, 0x303F) || inRange(c, 0xFE30, 0xFE4F) || inRange(c, 0xFF01, 0xFF20) ||
      c == 0xFFFD) {
    return Kind::Neutral;
  }
  // Whatever no test above caught counts as left-to-right, so Han, kana, Hangul and Cyrillic
  // letters need no ranges of their own.
  return Kind::L;
}

bool isSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x3000;
}

// Numbers count as right-to-left where they meet neutral characters.
bool leansRight(Kind kind) {
  return kind == Kind::R || kind == Kind::Number;
}

// The passes depend on their order: marks, separators, terminators, numbers after Latin, then
// neutrals. On return only L, R and Number are left, which is all levelOf tells apart.
std::vector<Kind> resolvedKinds(const std::vector<Utf8Char>& chars, bool rtlParagraph) {
  const Kind paragraph = rtlParagraph ? Kind::R : Kind::L;
  const std::size_t n = chars.size();
  std::vector<Kind> kinds(n);
  for (std::size_t i = 0; i < n; ++i) {
    kinds[i] = kindOf(chars[i].code);
    // The previous entry is already settled, so a row of marks all take the class of their base
    // letter.
    if (kinds[i] == Kind::Mark)
      kinds[i] = i == 0 ? Kind::Neutral : kinds[i - 1];
  }
  for (std::size_t i = 1; i + 1 < n; ++i) {
    // In "1,2" the comma becomes Number. In "1,,2" neither comma has a number on both sides, so
    // both stay separators and turn neutral later.
    if (kinds[i] == Kind::Separator && kinds[i - 1] == Kind::Number &&
        kinds[i + 1] == Kind::Number) {
      kinds[i] = Kind::Number;
    }
  }
  // Terminators touching a number join it, in both directions along a row of them.
  for (std::size_t i = 0; i < n; ++i) {
    if (kinds[i] != Kind::Terminator)
      continue;
    std::size_t end = i;
    while (end < n && kinds[end] == Kind::Terminator)
      ++end;
    const bool touches =
        (i > 0 && kinds[i - 1] == Kind::Number) || (end < n && kinds[end] == Kind::Number);
    for (std::size_t j = i; j < end; ++j)
      kinds[j] = touches ? Kind::Number : Kind::Neutral;
    // The loop's own increment then moves on to the first character after the row.
    i = end - 1;
  }
  Kind lastStrong = paragraph;
  for (Kind& kind : kinds) {
    if (kind == Kind::Separator)
      kind = Kind::Neutral;
    if (kind == Kind::L || kind == Kind::R)
      lastStrong = kind;
    // A number after a left-to-right letter joins its run, so "abc 12" is one run. After a
    // right-to-left letter it stays Number and gets a level of its own.
    if (kind == Kind::Number && lastStrong == Kind::L)
      kind = Kind::L;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (kinds[i] != Kind::Neutral)
      continue;
    std::size_t end = i;
    while (end < n && kinds[end] == Kind::Neutral)
      ++end;
    // The ends of the line count as the paragraph's direction. A space between a Hebrew letter and
    // a number becomes R; one between Latin and Hebrew has differing sides and takes the
    // paragraph's direction.
    const bool before = leansRight(i > 0 ? kinds[i - 1] : paragraph);
    const bool after = leansRight(end < n ? kinds[end] : paragraph);
    const Kind side = before == after ? (before ? Kind::R : Kind::L) : paragraph;
    for (std::size_t j = i; j < end; ++j)
      kinds[j] = side;
    i = end - 1;
  }
  return kinds;
}

// In a level 0 paragraph L, R and Number give 0, 1 and 2; in a level 1 paragraph they give 2, 1
// and 2.
int levelOf(Kind kind, int paragraphLevel) {
  const bool even = paragraphLevel % 2 == 0;
  if (kind == Kind::L)
    return even ? paragraphLevel : paragraphLevel + 1;
  if (kind == Kind::R)
    return even ? paragraphLevel + 1 : paragraphLevel;
  return even ? paragraphLevel + 2 : paragraphLevel + 1;  // a number
}

struct LevelRun {
  std::size_t begin = 0;
  std::size_t end = 0;  // bytes
  int level = 0;
};

}  // namespace

// Digits and punctuation are passed over, so "12 abc" is decided by the a, and a line without any
// letters is left-to-right.
bool startsRightToLeft(std::string_view line) {
  for (const Utf8Char& ch : decodeUtf8(line)) {
    const Kind kind = kindOf(ch.code);
    if (kind == Kind::L)
      return false;
    if (kind == Kind::R)
      return true;
  }
  return false;
}

std::vector<BidiRun> visualRuns(std::string_view line) {
  const std::vector<Utf8Char> chars = decodeUtf8(line);
  // The search for the highest level below dereferences its result, so it needs at least one run.
  if (chars.empty())
    return {};
  const bool rtl = startsRightToLeft(line);
  const int paragraphLevel = rtl ? 1 : 0;
  const std::vector<Kind> kinds = resolvedKinds(chars, rtl);
  std::vector<int> levels(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i)
    levels[i] = levelOf(kinds[i], paragraphLevel);
  // Spaces that end the line go the paragraph's way.
  for (std::size_t i = chars.size(); i > 0 && isSpace(chars[i - 1].code); --i)
    levels[i - 1] = paragraphLevel;

  std::vector<LevelRun> runs;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const std::size_t end = chars[i].offset + chars[i].length;
    if (!runs.empty() && runs.back().level == levels[i]) {
      runs.back().end = end;
    } else {
      runs.push_back({chars[i].offset, end, levels[i]});
    }
  }
  // From the highest level down to the lowest odd one, every stretch of runs at that level
  // or above turns round.
  const int highest =
      std::max_element(runs.begin(), runs.end(), [](const LevelRun& a, const LevelRun& b) {
        return a.level < b.level;
      })->level;
  const int lowestOdd = paragraphLevel % 2 == 1 ? paragraphLevel : paragraphLevel + 1;
  // Take "abc ", a Hebrew word with its space, and "12" at levels 0, 1 and 2. Level 2 turns a
  // single run, which changes nothing; level 1 turns the last two, giving "abc ", "12", Hebrew
  // word.
  for (int level = highest; level >= lowestOdd; --level) {
    for (auto it = runs.begin(); it != runs.end();) {
      if (it->level < level) {
        ++it;
        continue;
      }
      auto stop =
          std::find_if(it, runs.end(), [level](const LevelRun& r) { return r.level < level; });
      std::reverse(it, stop);
      it = stop;
    }
  }
  std::vector<BidiRun> placed;
  placed.reserve(runs.size());
  for (const LevelRun& run : runs) {
    // Only the order of the runs has changed; the bytes inside each stay in reading order, and the
    // flag tells the shaper which way they go.
    placed.push_back(
        {std::string(line.substr(run.begin, run.end - run.begin)), run.level % 2 == 1});
  }
  return placed;
}

}  // namespace engine
