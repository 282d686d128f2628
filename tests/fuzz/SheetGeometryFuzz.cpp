// The brace notation of sprite sheets on any text: results are finite, sizes are never
// negative, and a result written back in the notation reads as the same numbers.

#include <charconv>
#include <cmath>
#include <string>

#include "engine/render/SheetGeometry.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::string number(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Appended piece by piece: GCC 12's release build takes a chain of + for an overlapping copy.
std::string pair(float a, float b) {
  std::string text = "{";
  text += number(a);
  text += ",";
  text += number(b);
  text += "}";
  return text;
}

bool finite(float a, float b) {
  return std::isfinite(a) && std::isfinite(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace engine;
  const std::string_view text = fuzz::textOf(data, size);

  const auto point = parseSheetPoint(text);
  if (point) {
    fuzz::check(finite(point->x, point->y), "a point is finite");
    fuzz::check(parseSheetPoint(pair(point->x, point->y)) == point, "a point reads back");
  }

  const auto sheetSize = parseSheetSize(text);
  if (sheetSize) {
    fuzz::check(sheetSize->width >= 0 && sheetSize->height >= 0, "a size is not negative");
    fuzz::check(point && point->x == sheetSize->width && point->y == sheetSize->height,
                "a size reads the same numbers as a point");
    fuzz::check(parseSheetSize(pair(sheetSize->width, sheetSize->height)) == sheetSize,
                "a size reads back");
  }

  const auto rect = parseSheetRect(text);
  if (rect) {
    fuzz::check(
        finite(rect->origin.x, rect->origin.y) && finite(rect->size.width, rect->size.height),
        "a rectangle is finite");
    fuzz::check(rect->size.width >= 0 && rect->size.height >= 0,
                "a rectangle's size is not negative");
    fuzz::check(!point, "two numbers are not four");
    std::string written = "{";
    written += pair(rect->origin.x, rect->origin.y);
    written += ",";
    written += pair(rect->size.width, rect->size.height);
    written += "}";
    fuzz::check(parseSheetRect(written) == rect, "a rectangle reads back");
  }
  return 0;
}
