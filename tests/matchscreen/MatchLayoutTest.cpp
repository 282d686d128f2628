#include "game/match/MatchLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr float kIcon = 120;
struct LayoutCase {
  const char* name;
  float height;
  float board;
  bool banner;
  bool notch;
  float boardY;
  float top;
  float low;
};

// Hand-worked with a 120 point button.
const LayoutCase kLayoutCases[] = {
    // Board at 0.52 H, top row 0.65 of a button below the top, help halfway under the board.
    {"PlainPhone", 1334, 700, false, false, 693.68f, 1256.0f, 171.84f},
    // A banner moves the board up to 0.58 H, the help button 0.6 of a button under it.
    {"BannerTallScreen", 2000, 700, true, false, 1160.0f, 1922.0f, 738.0f},
    {"BannerPhone", 1334, 700, true, false, 773.72f, 1256.0f, 351.72f},
    // ... but never closer than 0.6 of a button under the top row.
    {"BannerBigBoard", 1334, 900, true, false, 734.0f, 1256.0f, 212.0f},
    // A notch lowers the top row by 3 % of the height ...
    {"NotchPhone", 1334, 700, false, true, 693.68f, 1215.98f, 171.84f},
    // ... but never below the board's top plus 6 % of the board.
    {"NotchBigBoard", 1334, 1000, false, true, 693.68f, 1253.68f, 96.84f},
};

class MatchLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MatchLayoutTest, PlacesBoardTopRowAndHelpButton) {
  const LayoutCase& c = GetParam();
  const MatchLayout layout = MatchLayout::compute(c.height, kIcon, c.board, c.banner, c.notch);
  EXPECT_NEAR(layout.boardY, c.boardY, 0.01f);
  EXPECT_NEAR(layout.top, c.top, 0.01f);
  EXPECT_NEAR(layout.low, c.low, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, MatchLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MatchHeaderTest, TitleLeftOfTheNumberMeetingAtTheMiddle) {
  const HeaderPlacement header = HeaderPlacement::compute(750, 1256, false);
  EXPECT_EQ(header.titlePosition, (engine::Vec2{360, 1256}));
  EXPECT_EQ(header.titleAnchor, (engine::Vec2{1, 0.5f}));
  EXPECT_EQ(header.valuePosition, (engine::Vec2{390, 1256}));
  EXPECT_EQ(header.valueAnchor, (engine::Vec2{0, 0.5f}));
}

TEST(MatchHeaderTest, RightToLeftPutsTheTitleRightOfTheNumber) {
  const HeaderPlacement header = HeaderPlacement::compute(750, 1256, true);
  EXPECT_EQ(header.titlePosition, (engine::Vec2{390, 1256}));
  EXPECT_EQ(header.titleAnchor, (engine::Vec2{0, 0.5f}));
  EXPECT_EQ(header.valuePosition, (engine::Vec2{360, 1256}));
  EXPECT_EQ(header.valueAnchor, (engine::Vec2{1, 0.5f}));
}

struct ColumnsCase {
  bool rightToLeft;
  float badge;
  float avatar;
  float steps;
};

// The medal, avatar and round count: left to right, or mirrored about the middle.
const ColumnsCase kColumnsCases[] = {
    {false, 0.18f, 0.48f, 0.8f},
    {true, 0.82f, 0.52f, 0.2f},
};

TEST(RankRowColumnsTest, RightToLeftMirrorsTheRow) {
  for (const ColumnsCase& expected : kColumnsCases) {
    const RankRowColumns columns = RankRowColumns::compute(expected.rightToLeft);
    EXPECT_FLOAT_EQ(columns.badge, expected.badge) << expected.rightToLeft;
    EXPECT_FLOAT_EQ(columns.avatar, expected.avatar) << expected.rightToLeft;
    EXPECT_FLOAT_EQ(columns.steps, expected.steps) << expected.rightToLeft;
  }
}

}  // namespace
