#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "game/widgets/CaptionRow.h"

namespace {

using caption_row::Column;
using caption_row::Fitting;

constexpr caption_row::Spacing kSpacing{10, 20};

// Neither captions nor controls of neighbours overlap or come closer than their gaps, and the
// outer ones stay inside the row.
void expectClear(const std::vector<Column>& columns, const Fitting& fitting, float width) {
  ASSERT_EQ(fitting.centres.size(), columns.size());
  const float scale = fitting.captionScale;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const float c = fitting.centres[i];
    EXPECT_GE(c - scale * columns[i].caption / 2, -0.01f) << i;
    EXPECT_GE(c - columns[i].control / 2, -0.01f) << i;
    EXPECT_LE(c + scale * columns[i].caption / 2, width + 0.01f) << i;
    EXPECT_LE(c + columns[i].control / 2, width + 0.01f) << i;
    if (i + 1 == columns.size())
      continue;
    const float next = fitting.centres[i + 1];
    EXPECT_GE(next - c, scale * (columns[i].caption + columns[i + 1].caption) / 2 +
                            kSpacing.captionGap - 0.01f)
        << i;
    EXPECT_GE(next - c,
              (columns[i].control + columns[i + 1].control) / 2 + kSpacing.controlGap - 0.01f)
        << i;
  }
}

struct RowCase {
  const char* what;
  std::vector<Column> columns;
  float width;
  float scale;  // expected
};

TEST(CaptionRow, CaptionsKeepTheirSizeWhereTheRowHoldsThemAndShrinkAlikeWhereNot) {
  const RowCase cases[] = {
      {"short captions", {{50, 40}, {50, 40}, {50, 40}}, 400, 1},
      // A long caption beside short ones takes their room instead of shrinking.
      {"one long caption", {{40, 40}, {180, 40}, {40, 40}}, 300, 1},
      // Captions wider than the row together shrink by one factor: (300 - 3 * 10) / 400.
      {"too long together", {{100, 20}, {100, 20}, {100, 20}, {100, 20}}, 300, 270.0f / 400},
      {"a wide control", {{30, 150}, {30, 20}}, 200, 1},
      {"one column", {{500, 40}}, 250, 0.5f},
  };
  for (const RowCase& each : cases) {
    const Fitting fitting = caption_row::fit(each.columns, each.width, kSpacing);
    EXPECT_NEAR(fitting.captionScale, each.scale, 0.001f) << each.what;
    expectClear(each.columns, fitting, each.width);
  }
}

// Packed, the row takes 10 + 40 + 40 + 10 = 100 of 300; each gap gets 200 / 3 more, each
// end half of that.
TEST(CaptionRow, RoomLeftOverSpreadsEvenlyWithHalfAtEachEnd) {
  const Fitting fitting = caption_row::fit({{20, 20}, {20, 20}, {20, 20}}, 300, kSpacing);
  ASSERT_EQ(fitting.centres.size(), 3u);
  EXPECT_NEAR(fitting.centres[0], 100.0f / 3 + 10, 0.01f);
  EXPECT_NEAR(fitting.centres[1], 150, 0.01f);
  EXPECT_NEAR(fitting.centres[2], 300 - 100.0f / 3 - 10, 0.01f);
}

TEST(CaptionRow, NoColumnsGiveNoCentres) {
  EXPECT_TRUE(caption_row::fit({}, 100, kSpacing).centres.empty());
}

}  // namespace
