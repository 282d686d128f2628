/*
 * Plays the same seats twice, by the rules alone and through the board node, and compares the
 * results as text, so a failure shows both lines. The parameterised suite draws its seat sets from
 * lab::allSeatSets(), whose count and ends the last test pins. Another test covers reading a seat
 * set from text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/lab/MatchRunner.h"

namespace {

// Every all-computer seat set of two to six seats: the board node with its deal and
// animations ends the match exactly as the rules alone do.
class BoardAndLogicTest : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(BoardAndLogicTest, SameResult) {
  const std::vector<int>& seats = GetParam();
  const std::string logic = resultLine(lab::playLogic(seats));
  const std::string board = resultLine(lab::playOnBoard(seats));
  EXPECT_EQ(board, logic);
}

INSTANTIATE_TEST_SUITE_P(SeatSets, BoardAndLogicTest, ::testing::ValuesIn(lab::allSeatSets()),
                         [](const ::testing::TestParamInfo<std::vector<int>>& set) {
                           // Test names must be unique and hold no commas, so the seats run
                           // together: {0, 3} gives Seats03.
                           std::string name = "Seats";
                           for (const int seat : set.param)
                             name += std::to_string(seat);
                           return name;
                         });

// The anti-spoiling rule ends the match on the board as by the rules alone.
TEST(BoardAndLogicAntiSpoilTest, SameResult) {
  for (const std::vector<int>& seats :
       std::vector<std::vector<int>>{{0, 3}, {1, 2, 4}, {0, 1, 2, 3, 4, 5}}) {
    const std::string logic = resultLine(lab::playLogic(seats, FinishRule::AntiSpoil));
    const std::string board = resultLine(lab::playOnBoard(seats, FinishRule::AntiSpoil));
    EXPECT_EQ(board, logic);
  }
}

// Accepted seats come back ascending, so "5,1,3" gives {1, 3, 5}; a lone seat, a repeat, a space
// or a leading zero is refused.
TEST(SeatListTest, GoodAndBadLists) {
  struct Case {
    const char* text;
    std::vector<int> seats;  // empty: rejected
  };
  for (const Case& c : std::vector<Case>{{"0,3", {0, 3}},
                                         {"5,1,3", {1, 3, 5}},
                                         {"2", {}},
                                         {"5,1", {1, 5}},
                                         {"0,1,2,3,4,5", {0, 1, 2, 3, 4, 5}},
                                         {"", {}},
                                         {"0,", {}},
                                         {",0", {}},
                                         {"0,0", {}},
                                         {"6", {}},
                                         {"-1", {}},
                                         {"03", {}},
                                         {"0, 3", {}},
                                         {"x", {}}}) {
    std::string error;
    const std::optional<std::vector<int>> seats = lab::parseSeatList(c.text, error);
    // No accepted list is empty, so an empty expectation can mean refusal, which must also fill
    // error.
    if (c.seats.empty()) {
      EXPECT_FALSE(seats.has_value()) << c.text;
      EXPECT_FALSE(error.empty()) << c.text;
    } else {
      // ASSERT ends the test here, because dereferencing an empty optional is undefined.
      ASSERT_TRUE(seats.has_value()) << c.text << ": " << error;
      EXPECT_EQ(*seats, c.seats) << c.text;
    }
  }
}

// Six seats have 64 subsets; dropping the empty one and the six single seats leaves 57.
TEST(SeatListTest, FiftySevenSeatSets) {
  const std::vector<std::vector<int>> sets = lab::allSeatSets();
  EXPECT_EQ(sets.size(), 57u);
  EXPECT_EQ(sets.front(), (std::vector<int>{0, 1}));
  EXPECT_EQ(sets.back(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
