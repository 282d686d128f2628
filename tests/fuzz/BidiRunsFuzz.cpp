// Runs of one label line on any bytes: every character lands in exactly one run, in reading
// order inside it; the line falls into blocks that are either one run or runs turned round as
// a whole (one embedding level); directions alternate; a line without right-to-left characters
// is one left-to-right run. Explicit embeddings and overrides nest levels deeper, so a line
// holding one is held only to covering itself.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/text/BidiRuns.h"
#include "engine/text/TextScript.h"
#include "engine/text/Utf8.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace engine;

// Whether the runs, placed left to right, read as the line once they are cut into blocks and
// each block is read right to left. A block starts in the line where the runs placed before it
// end, so a flag per run index is enough.
bool readsAsLine(const std::string& line, const std::vector<BidiRun>& runs) {
  const std::size_t n = runs.size();
  std::vector<std::size_t> before(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i)
    before[i + 1] = before[i] + runs[i].text.size();
  if (before[n] != line.size())
    return false;
  std::vector<bool> reachable(n + 1, false);
  reachable[0] = true;
  for (std::size_t from = 0; from < n; ++from) {
    if (!reachable[from])
      continue;
    for (std::size_t last = from; last < n; ++last) {
      std::size_t at = before[from];
      bool matches = true;
      for (std::size_t k = last + 1; k-- > from && matches;) {
        matches = line.compare(at, runs[k].text.size(), runs[k].text) == 0;
        at += runs[k].text.size();
      }
      if (matches)
        reachable[last + 1] = true;
    }
  }
  return reachable[n];
}

bool isLatinLetterOrDigit(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

bool isArabicLetter(char32_t c) {
  return c >= 0x0621 && c <= 0x064A;
}

void checkDirections(const std::vector<BidiRun>& runs, bool rightToLeftLine) {
  for (std::size_t i = 0; i < runs.size(); ++i) {
    fuzz::check(!runs[i].text.empty(), "a run is not empty");
    for (const Utf8Char& ch : decodeUtf8(runs[i].text)) {
      if (isArabicLetter(ch.code))
        fuzz::check(runs[i].rightToLeft, "an Arabic letter is in a right-to-left run");
      if (isLatinLetterOrDigit(ch.code)) {
        fuzz::check(!runs[i].rightToLeft, "a Latin letter or digit is in a left-to-right run");
      }
    }
    if (i == 0)
      continue;
    const bool bothRight = runs[i - 1].rightToLeft && runs[i].rightToLeft;
    const bool bothLeft = !runs[i - 1].rightToLeft && !runs[i].rightToLeft;
    fuzz::check(!bothRight, "two right-to-left runs never touch");
    // In a left-to-right line a number after Arabic may stand next to the line's own text.
    fuzz::check(!(bothLeft && rightToLeftLine),
                "two left-to-right runs never touch in a right-to-left line");
  }
}

bool inRange(char32_t c, char32_t low, char32_t high) {
  return c >= low && c <= high;
}

// Letters and marks of the scripts written right to left, the right-to-left mark, and the
// blocks that Unicode keeps for such scripts.
bool hasRightToLeftCharacter(std::string_view line) {
  for (const Utf8Char& ch : decodeUtf8(line)) {
    const char32_t c = ch.code;
    if (isArabicChar(c) || isHebrewChar(c) || inRange(c, 0x0590, 0x08FF) ||
        inRange(c, 0xFB1D, 0xFDFF) || inRange(c, 0xFE70, 0xFEFF) || inRange(c, 0x10800, 0x10FFF) ||
        inRange(c, 0x1E800, 0x1EFFF) || c == 0x200F || c == 0x202B || c == 0x202E || c == 0x2067) {
      return true;
    }
  }
  return false;
}

bool hasExplicitDirection(std::string_view line) {
  for (const Utf8Char& ch : decodeUtf8(line)) {
    if (inRange(ch.code, 0x202A, 0x202E) || inRange(ch.code, 0x2066, 0x2069))
      return true;
  }
  return false;
}

// Each byte of the line in exactly one run.
bool coversLine(const std::string& line, const std::vector<BidiRun>& runs) {
  std::string all;
  for (const BidiRun& run : runs)
    all += run.text;
  std::string sortedAll = all;
  std::string sortedLine = line;
  std::sort(sortedAll.begin(), sortedAll.end());
  std::sort(sortedLine.begin(), sortedLine.end());
  return sortedAll == sortedLine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(fuzz::textOf(data, size));
  const std::vector<BidiRun> runs = visualRuns(line);
  fuzz::check(visualRuns(line) == runs, "the same line gives the same runs");
  if (line.empty())
    fuzz::check(runs.empty(), "an empty line has no run");
  if (hasExplicitDirection(line)) {
    fuzz::check(coversLine(line, runs), "the runs hold every byte of the line once");
    return 0;
  }
  fuzz::check(readsAsLine(line, runs), "the runs cover the line once, each in reading order");
  const bool rightToLeftLine = startsRightToLeft(line);
  checkDirections(runs, rightToLeftLine);
  if (!line.empty() && !hasRightToLeftCharacter(line)) {
    fuzz::check(runs.size() == 1 && !runs[0].rightToLeft && runs[0].text == line,
                "a line without right-to-left characters is one left-to-right run");
  }
  if (rightToLeftLine) {
    std::string reversed;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
      reversed += run->text;
    fuzz::check(reversed == line, "a right-to-left line places its runs in reverse reading order");
  }
  return 0;
}
