#include "engine/text/LineBreaker.h"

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

// A word with the spaces after it; a character of a spaceless script is a word of its own. A mark
// that may not start a line joins the word before it, an opening bracket the word after it.
std::vector<std::string_view> segments(std::string_view paragraph) {
  std::vector<std::string_view> out;
  const std::vector<Utf8Char> chars = decodeUtf8(paragraph);
  std::size_t start = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const Utf8Char& ch = chars[i];
    const std::size_t end = ch.offset + ch.length;
    const bool last = i + 1 == chars.size();
    const bool nextIsSpace = !last && isSpace(chars[i + 1].code);
    const bool breakAfter = last || (!nextIsSpace && !isNoLineStartChar(chars[i + 1].code) &&
                                     !isNoLineEndChar(ch.code) &&
                                     (isSpace(ch.code) || isBreakAnywhereChar(ch.code) ||
                                      isBreakAnywhereChar(chars[i + 1].code)));
    if (breakAfter) {
      out.push_back(paragraph.substr(start, end - start));
      start = end;
    }
  }
  return out;
}

class ParagraphBreaker {
 public:
  ParagraphBreaker(int maxWidth, const MeasureLine& measure, std::vector<std::string>& lines)
      : maxWidth_(maxWidth), measure_(measure), lines_(lines) {}

  void add(std::string_view segment) {
    if (fits(line_ + std::string(segment))) {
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
    addCharacters(segment);
  }

  void finish() { flush(); }

 private:
  bool fits(const std::string& candidate) const {
    return measure_(trimRight(candidate)) <= maxWidth_;
  }

  void addCharacters(std::string_view segment) {
    for (const Utf8Char& ch : decodeUtf8(segment)) {
      const std::string_view piece = segment.substr(ch.offset, ch.length);
      // A space never starts a line; after a character it hangs and is trimmed at the break.
      if (isSpace(ch.code)) {
        if (!line_.empty())
          line_ += piece;
        continue;
      }
      if (!line_.empty() && !fits(line_ + std::string(piece))) {
        if (isNoLineStartChar(ch.code))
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
    const std::vector<Utf8Char> chars = decodeUtf8(line_);
    std::size_t first = chars.size() - 1;
    while (first > 0 && isNoLineStartChar(chars[first].code))
      --first;
    const std::string tail = line_.substr(chars[first].offset);
    if (first == 0 || isSpace(chars[first].code) || !fits(tail + std::string(mark))) {
      flush();
      return;
    }
    line_.resize(chars[first].offset);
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
