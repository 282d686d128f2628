#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelmo::stringscheck {

// The code points of well-formed UTF-8 text; nothing for malformed, overlong or surrogate
// sequences.
std::optional<std::u32string> decodeUtf8(std::string_view text);

// Width in half-width cells: CJK ideographs, kana, Hangul and full-width forms take two, others
// one.
int displayWidth(std::u32string_view text);

}  // namespace zelmo::stringscheck
