#include "engine/text/BreakOpportunities.h"

#include "engine/text/Utf8.h"

#include <linebreak.h>

namespace engine {

std::vector<std::size_t> lineBreakOpportunities(std::string_view paragraph) {
  // Builds libunibreak's index of its tables once; without it every look-up walks them.
  static const bool ready = [] {
    init_linebreak();
    return true;
  }();
  (void)ready;
  // Our decoding, so that malformed bytes are one U+FFFD each, as everywhere else.
  const std::vector<Utf8Char> chars = decodeUtf8(paragraph);
  std::vector<utf32_t> text;
  text.reserve(chars.size());
  for (const Utf8Char& ch : chars)
    text.push_back(ch.code);
  std::vector<char> breaks(text.size());
  set_linebreaks_utf32(text.data(), text.size(), nullptr, breaks.data());
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i + 1 < chars.size(); ++i) {
    // A mandatory break inside a paragraph (a form feed, U+2028) is an allowed one here: only
    // line feeds end a paragraph.
    if (breaks[i] == LINEBREAK_ALLOWBREAK || breaks[i] == LINEBREAK_MUSTBREAK)
      offsets.push_back(chars[i].offset + chars[i].length);
  }
  if (!chars.empty())
    offsets.push_back(paragraph.size());
  return offsets;
}

}  // namespace engine
