#include "engine/text/BreakOpportunities.h"

#include "engine/text/TextScript.h"
#include "engine/text/Utf8.h"

// The browser build's line breaks, until it has libunibreak: after spaces, and between
// characters of scripts written without spaces, except before a mark that may not start a line
// or after an opening bracket.
namespace engine {

namespace {

bool isSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000;
}

}  // namespace

std::vector<std::size_t> lineBreakOpportunities(std::string_view paragraph) {
  std::vector<std::size_t> offsets;
  const std::vector<Utf8Char> chars = decodeUtf8(paragraph);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const Utf8Char& ch = chars[i];
    const bool last = i + 1 == chars.size();
    const bool breakAfter =
        last || (!isSpace(chars[i + 1].code) && !isNoLineStartChar(chars[i + 1].code) &&
                 !isNoLineEndChar(ch.code) &&
                 (isSpace(ch.code) || isBreakAnywhereChar(ch.code) ||
                  isBreakAnywhereChar(chars[i + 1].code)));
    if (breakAfter)
      offsets.push_back(ch.offset + ch.length);
  }
  return offsets;
}

}  // namespace engine
