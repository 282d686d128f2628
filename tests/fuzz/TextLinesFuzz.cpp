// Label text on any bytes (strings files are outside data): UTF-8 decoding covers every byte
// once, and line breaking loses nothing but spaces, keeps lines within the width, starts no line
// with a combining mark and makes no empty line out of a paragraph that has something in it.
// The first byte is the width (0: no breaking); a character is as wide as its bytes.

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "engine/text/LineBreaker.h"
#include "engine/text/TextScript.h"
#include "engine/text/Utf8.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace engine;

void checkDecoding(std::string_view text) {
  std::size_t next = 0;
  for (const Utf8Char& ch : decodeUtf8(text)) {
    fuzz::check(ch.offset == next && ch.length >= 1 && ch.length <= 4,
                "characters cover the text in order");
    next = ch.offset + ch.length;
    fuzz::check(next <= text.size(), "a character ends inside the text");
    fuzz::check(ch.code <= 0x10FFFF && !(ch.code >= 0xD800 && ch.code <= 0xDFFF),
                "a character is a scalar value");
    if (ch.length > 1 || ch.code != 0xFFFD) {
      fuzz::check(encodeUtf8(ch.code) == text.substr(ch.offset, ch.length),
                  "a decoded character is its bytes");
    }
  }
  fuzz::check(next == text.size(), "every byte is decoded");
}

bool isDroppable(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000 || c == '\n';
}

std::string withoutSpaces(std::string_view text) {
  std::string kept;
  for (const Utf8Char& ch : decodeUtf8(text)) {
    if (!isDroppable(ch.code))
      kept += text.substr(ch.offset, ch.length);
  }
  return kept;
}

bool isOneCharacter(std::string_view line) {
  const std::vector<Utf8Char> chars = decodeUtf8(line);
  return !chars.empty() && std::all_of(chars.begin() + 1, chars.end(),
                                       [](const Utf8Char& ch) { return isCombiningMark(ch.code); });
}

// Paragraphs break on their own. Only a paragraph of nothing but spaces gives an empty line,
// and then only that one.
void checkParagraphs(std::string_view text, int maxWidth, const std::vector<std::string>& lines) {
  const MeasureLine measure = [](std::string_view line) { return static_cast<int>(line.size()); };
  std::size_t next = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t feed = text.find('\n', start);
    const std::string_view paragraph =
        text.substr(start, feed == std::string_view::npos ? feed : feed - start);
    const std::vector<std::string> own = breakLines(paragraph, maxWidth, measure);
    fuzz::check(
        next + own.size() <= lines.size() &&
            std::equal(own.begin(), own.end(), lines.begin() + static_cast<std::ptrdiff_t>(next)),
        "a paragraph breaks the same on its own");
    for (std::size_t i = 1; i < own.size(); ++i) {
      fuzz::check(own[i].empty() || !isCombiningMark(decodeUtf8(own[i])[0].code),
                  "a combining mark starts no line but a paragraph's first");
    }
    next += own.size();
    const bool blank = withoutSpaces(paragraph).empty();
    for (const std::string& line : own) {
      fuzz::check(!line.empty() || blank, "an empty line comes only from an empty paragraph");
      if (maxWidth > 0)
        fuzz::check(!withoutSpaces(line).empty() || blank, "no line of spaces only");
    }
    if (blank)
      fuzz::check(own.size() == 1, "an empty paragraph is one line");
    if (feed == std::string_view::npos)
      break;
    start = feed + 1;
  }
  fuzz::check(next == lines.size(), "the paragraphs give every line");
}

void checkLines(std::string_view text, int maxWidth) {
  const MeasureLine measure = [](std::string_view line) { return static_cast<int>(line.size()); };
  const std::vector<std::string> lines = breakLines(text, maxWidth, measure);
  std::string kept;
  for (const std::string& line : lines) {
    fuzz::check(line.find('\n') == std::string::npos, "a line holds no line feed");
    if (maxWidth > 0) {
      fuzz::check(measure(line) <= maxWidth || isOneCharacter(line),
                  "a line fits the width unless it is one wide character with its marks");
    }
    // Line by line: bytes of two lines may read as one character once joined.
    kept += withoutSpaces(line);
  }
  fuzz::check(kept == withoutSpaces(text), "breaking loses nothing but spaces");
  checkParagraphs(text, maxWidth, lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  const int maxWidth = data[0];
  const std::string_view text = fuzz::textOf(data + 1, size - 1);
  checkDecoding(text);
  checkLines(text, maxWidth);

  // Every language that the script detection can name; Arabic and Hebrew read right to left.
  static const std::set<std::string> kLanguages = {"en", "zh-cn", "ja", "ko",
                                                   "ru", "uk",    "ar", "he"};
  const TextScript script = detectTextScript(text);
  fuzz::check(kLanguages.count(script.language) == 1, "a script names a known language");
  fuzz::check(script.rightToLeft == (script.language == "ar" || script.language == "he"),
              "only Arabic and Hebrew read right to left");
  // Japanese as the text's language changes only what Han characters alone would be.
  const TextScript japanese = detectTextScript(text, "ja");
  fuzz::check(japanese.language == (script.language == "zh-cn" ? "ja" : script.language),
              "Japanese only turns Chinese into Japanese");
  return 0;
}
