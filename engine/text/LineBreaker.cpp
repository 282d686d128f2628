#include "engine/text/LineBreaker.h"

#include "engine/text/BreakOpportunities.h"
#include "engine/text/TextScript.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

bool isSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000;
}

std::string_view trimRight(std::string_view s) {
  constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
  while (true) {
    if (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
      s.remove_suffix(1);
    } else if (s.ends_with(kIdeographicSpace)) {
      s.remove_suffix(kIdeographicSpace.size());
    } else {
      return s;
    }
  }
}

// One character with the combining marks after it, which are drawn on it.
struct Cluster {
  std::size_t offset = 0;
  std::size_t length = 0;
  char32_t first = 0;
  bool marked = false;
};

std::vector<Cluster> clusters(std::string_view text) {
  std::vector<Cluster> out;
  for (const Utf8Char& ch : decodeUtf8(text)) {
    if (!out.empty() && isCombiningMark(ch.code)) {
      out.back().length += ch.length;
      out.back().marked = true;
    } else {
      out.push_back({ch.offset, ch.length, ch.code});
    }
  }
  return out;
}

bool isAsciiLetterOrDigit(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// Where the line breaking rules allow a break between before and after, and we do not. A
// combining mark stays with what it is drawn on, even after a space (where the rules treat it
// as a letter). The long-vowel mark ー, which libunibreak 1.1 lets start a line as the loose
// rules of Japanese do, stays off the start as the strict rules keep it. Korean breaks at spaces
// only, inside no word: the rules would break between any two Hangul syllables, and between a
// number and the syllable after it.
bool keepsTogether(char32_t before, char32_t after) {
  if (isCombiningMark(after) || isNoLineStartChar(after))
    return true;
  const bool hangulBefore = isHangul(before);
  const bool hangulAfter = isHangul(after);
  return (hangulBefore && (hangulAfter || isAsciiLetterOrDigit(after))) ||
         (hangulAfter && isAsciiLetterOrDigit(before));
}

// The pieces between the line break opportunities: a word with the spaces after it, one
// character of a script written without spaces.
std::vector<std::string_view> segments(std::string_view paragraph) {
  const std::vector<Utf8Char> chars = decodeUtf8(paragraph);
  std::vector<std::string_view> out;
  std::size_t start = 0;
  std::size_t next = 0;  // the character that starts at the opportunity
  for (const std::size_t end : lineBreakOpportunities(paragraph)) {
    while (next < chars.size() && chars[next].offset < end)
      ++next;
    if (next > 0 && next < chars.size() && keepsTogether(chars[next - 1].code, chars[next].code)) {
      continue;
    }
    out.push_back(paragraph.substr(start, end - start));
    start = end;
  }
  return out;
}

class ParagraphBreaker {
 public:
  ParagraphBreaker(int maxWidth, const MeasureLine& measure, std::vector<std::string>& lines)
      : maxWidth_(maxWidth), measure_(measure), lines_(lines) {}

  void add(std::string_view segment) {
    // Spaces alone (libunibreak 1.1 lets a line break before an ideographic space) hang at the
    // end of the line, which drops them at the break: they never start a line of their own.
    if (trimRight(segment).empty() || fits(line_ + std::string(segment))) {
      line_ += segment;
      return;
    }
    // Spaces that began the paragraph are dropped at the break, not kept as a line.
    if (trimRight(line_).empty()) {
      line_.clear();
    } else {
      flush();
    }
    if (fits(std::string(segment))) {
      line_ = segment;
      return;
    }
    addClusters(segment);
  }

  void finish() { flush(); }

 private:
  bool fits(const std::string& candidate) const {
    return measure_(trimRight(candidate)) <= maxWidth_;
  }

  // A piece wider than the line on its own is cut between characters, never between a
  // character and its marks, and not before a mark that may not start a line.
  void addClusters(std::string_view segment) {
    for (const Cluster& cluster : clusters(segment)) {
      const std::string_view piece = segment.substr(cluster.offset, cluster.length);
      // A space never starts a line; after a character it hangs and is trimmed at the break.
      // One that carries a mark is drawn, as a character.
      if (isSpace(cluster.first) && !cluster.marked) {
        if (!line_.empty())
          line_ += piece;
        continue;
      }
      if (!line_.empty() && !fits(line_ + std::string(piece))) {
        if (isNoLineStartChar(cluster.first))
          flushKeepingTail(piece);
        else
          flush();
      }
      line_ += piece;
    }
  }

  void flush() {
    lines_.emplace_back(trimRight(line_));
    line_.clear();
  }

  // Breaks before a mark that may not start a line: the character in front of it (with any such
  // marks after that character) goes to the next line along with it, when the line keeps
  // something and the carried part fits. Otherwise, on a line too narrow for both, the mark
  // starts the line after all.
  void flushKeepingTail(std::string_view mark) {
    const std::vector<Cluster> held = clusters(line_);
    std::size_t first = held.size() - 1;
    while (first > 0 && isNoLineStartChar(held[first].first))
      --first;
    const std::string tail = line_.substr(held[first].offset);
    if (first == 0 || (isSpace(held[first].first) && !held[first].marked) ||
        !fits(tail + std::string(mark))) {
      flush();
      return;
    }
    line_.resize(held[first].offset);
    flush();
    line_ = tail;
  }

  int maxWidth_;
  const MeasureLine& measure_;
  std::vector<std::string>& lines_;
  std::string line_;
};

}  // namespace

std::vector<std::string> breakLines(std::string_view text, int maxWidth,
                                    const MeasureLine& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t feed = text.find('\n', start);
    const std::string_view paragraph =
        text.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
    if (maxWidth <= 0 || paragraph.empty()) {
      lines.emplace_back(paragraph);
    } else {
      ParagraphBreaker breaker(maxWidth, measure, lines);
      for (std::string_view segment : segments(paragraph))
        breaker.add(segment);
      breaker.finish();
    }
    if (feed == std::string_view::npos)
      break;
    start = feed + 1;
  }
  return lines;
}

}  // namespace engine
