/*
 * Pins down the text notation for rectangles, points and sizes in sprite sheets. The parsers
 * return an empty optional for whatever they refuse, so a case states either the exact value or
 * nullopt.
 */
#include <gtest/gtest.h>

#include "engine/render/SheetGeometry.h"

namespace enginetest {
namespace {

using namespace engine;

TEST(SheetGeometryTest, ReadsBraceNotationAndRefusesEverythingElse) {
  // Blanks between the parts are accepted, while missing or extra numbers, trailing text,
  // hexadecimal and a leading plus are not. 1e99 is well formed but too big for a float, so it is
  // refused like inf.
  const struct {
    const char* text;
    std::optional<Rect> rect;
  } cases[] = {
      {"{{1,2},{3,4}}", Rect{{1, 2}, {3, 4}}}, {"{ {1.5, -2} , {3,4} }", Rect{{1.5f, -2}, {3, 4}}},
      {"{{0,0},{0,0}}", Rect{{0, 0}, {0, 0}}}, {"", std::nullopt},
      {"{{1,2},{3,4}}}", std::nullopt},        {"{{1,2},{3,4}", std::nullopt},
      {"{{1,2},{3,4}}x", std::nullopt},        {"1,2,3,4", std::nullopt},
      {"{{1,2},{3}}", std::nullopt},           {"{{1,2},{3,4,5}}", std::nullopt},
      {"{{1,2},{-3,4}}", std::nullopt},        {"{{nan,2},{3,4}}", std::nullopt},
      {"{{inf,2},{3,4}}", std::nullopt},       {"{{1e99,2},{3,4}}", std::nullopt},
      {"{{0x10,2},{3,4}}", std::nullopt},      {"{{+1,2},{3,4}}", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseSheetRect(c.text), c.rect);
  }
}

TEST(SheetGeometryTest, PointsMayBeNegativeSizesMayNot) {
  EXPECT_EQ(parseSheetPoint("{-2,3.5}"), (Vec2{-2, 3.5f}));
  EXPECT_EQ(parseSheetSize("{-2,3}"), std::nullopt);
  EXPECT_EQ(parseSheetSize("{30,40}"), (Size{30, 40}));
  // A valid point followed by more text is refused as a whole, not cut after the first pair.
  EXPECT_EQ(parseSheetPoint("{1,2},{3,4}"), std::nullopt);
}

}  // namespace
}  // namespace enginetest
