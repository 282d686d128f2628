/*
 * Parses the brace notation of sheets into points, sizes and rectangles. One scanner flattens the
 * text into a list of numbers and checks brace balance and count; the public functions ask for two
 * or four numbers and assign them by position.
 */
#include "engine/render/SheetGeometry.h"

#include "engine/platform/NumberChars.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Reads the numbers of a brace expression in order; nothing when the braces do not balance,
// a number is malformed or not finite, or the count is not `expected`.
std::optional<std::vector<float>> numbers(std::string_view text, std::size_t expected) {
  std::vector<float> values;
  int depth = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '{') {
      ++depth;
      ++i;
    } else if (c == '}') {
      // A closing brace before its opening one fails at once, so "}1,2{" is refused although its
      // braces balance in number.
      if (--depth < 0)
        return std::nullopt;
      ++i;
    } else if (c == ',' || c == ' ' || c == '\t') {
      ++i;
    } else {
      // A number must stand inside braces: "1,2" is refused, "{1,2}" gives 1 and 2.
      if (depth == 0)
        return std::nullopt;
      float value = 0;
      const auto [end, error] = fromChars(text.data() + i, text.data() + text.size(), value);
      if (error != std::errc() || end == text.data() + i || !std::isfinite(value))
        return std::nullopt;
      values.push_back(value);
      // Scanning resumes at the first character the number did not use.
      i = static_cast<std::size_t>(end - text.data());
    }
  }
  if (depth != 0 || values.size() != expected)
    return std::nullopt;
  return values;
}

}  // namespace

std::optional<Vec2> parseSheetPoint(std::string_view text) {
  const auto v = numbers(text, 2);
  if (!v)
    return std::nullopt;
  return Vec2{(*v)[0], (*v)[1]};
}

std::optional<Size> parseSheetSize(std::string_view text) {
  const auto v = numbers(text, 2);
  // Negative sizes are refused here, while a point may be negative because offsets go both ways.
  if (!v || (*v)[0] < 0 || (*v)[1] < 0)
    return std::nullopt;
  return Size{(*v)[0], (*v)[1]};
}

std::optional<Rect> parseSheetRect(std::string_view text) {
  const auto v = numbers(text, 4);
  if (!v || (*v)[2] < 0 || (*v)[3] < 0)
    return std::nullopt;
  return Rect{{(*v)[0], (*v)[1]}, {(*v)[2], (*v)[3]}};
}

}  // namespace engine
