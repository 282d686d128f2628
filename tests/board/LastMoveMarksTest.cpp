/*
 * Checks the marks that show the last move: two rings, a dot for each hole hopped through, and the
 * mover's seat. A parameterised test calls show once for each kind of move and inspects positions,
 * colour and opacity; another calls show twice and then clear, to check that marks do not pile up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Handle.h"
#include "game/board/LastMoveMarks.h"
#include "game/board/SeatStyle.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

using LastMoveMarksTest = BoardTest;

// The list holds the landings in between, without the start and the final hole.
struct MarksCase {
  const char* name;
  int seat;
  std::vector<engine::Vec2> through;
};

// GoogleTest finds this overload through the namespace of MarksCase and prints the name instead of
// raw bytes.
void PrintTo(const MarksCase& row, std::ostream* out) {
  *out << row.name;
}

class LastMoveMarksCases : public BoardTest, public ::testing::WithParamInterface<MarksCase> {};

// Rings on the start and landing holes, a dot in every hole hopped through, all in the mover's
// colour and faint.
TEST_P(LastMoveMarksCases, MarkTheStartTheLandingAndEveryHoleBetween) {
  engine::Handle<LastMoveMarks> marks(LastMoveMarks::create());
  const engine::Vec2 from{10, 20};
  const engine::Vec2 to{300, 40};
  marks->show(GetParam().seat, from, GetParam().through, to);
  ASSERT_TRUE(marks->isShown());
  EXPECT_EQ(marks->getSeatIndex(), GetParam().seat);
  ASSERT_EQ(marks->getRings().size(), 2u);
  EXPECT_EQ(marks->getRings()[0]->position(), from);
  EXPECT_EQ(marks->getRings()[1]->position(), to);
  ASSERT_EQ(marks->getDots().size(), GetParam().through.size());
  for (std::size_t i = 0; i < GetParam().through.size(); ++i)
    EXPECT_EQ(marks->getDots()[i]->position(), GetParam().through[i]) << i;
  // A copy of the rings with the dots appended, so both kinds go through the same checks and the
  // child count.
  std::vector<engine::Sprite*> all = marks->getRings();
  all.insert(all.end(), marks->getDots().begin(), marks->getDots().end());
  for (const engine::Sprite* mark : all) {
    EXPECT_EQ(mark->color(), seatTint(GetParam().seat));
    EXPECT_LT(mark->opacity(), 255);
  }
  EXPECT_EQ(marks->childCount(), all.size());
}

// A step and a single hop look alike, two rings and no dots; a chain of three hops has two
// landings in between.
const MarksCase kMarksCases[] = {
    {"Step", 0, {}},
    {"OneHop", 3, {}},
    {"ChainOfThree", 4, {{50, 60}, {120, 60}}},
};

// The name becomes part of the test name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Moves, LastMoveMarksCases, ::testing::ValuesIn(kMarksCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LastMoveMarksTest, AShownMoveReplacesTheOneBeforeAndClearTakesAllAway) {
  engine::Handle<LastMoveMarks> marks(LastMoveMarks::create());
  marks->show(1, {0, 0}, {{5, 5}, {6, 6}, {7, 7}}, {9, 9});
  marks->show(2, {1, 1}, {}, {2, 2});
  // The first move had two rings and three dots; if they had stayed, there would be 7 children.
  EXPECT_EQ(marks->childCount(), 2u);
  EXPECT_EQ(marks->getSeatIndex(), 2);
  marks->clear();
  EXPECT_FALSE(marks->isShown());
  EXPECT_EQ(marks->childCount(), 0u);
  EXPECT_TRUE(marks->getDots().empty());
}

}  // namespace
}  // namespace board_test
