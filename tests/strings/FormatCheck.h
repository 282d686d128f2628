#pragma once

#include <string_view>

namespace zelmo::stringscheck {

// printf conversions in a format text. "%%" is a literal percent sign and counts as neither.
struct FormatConversions {
  int integers =
      0;  // plain "%d" or "%i", optionally with flags, width or precision: safe with one int
  int others = 0;  // everything else, including length modifiers, "*" and a lone "%" at the end
};

FormatConversions countConversions(std::string_view format);

}  // namespace zelmo::stringscheck
