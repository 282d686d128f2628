#include "game/match/RankRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/BoardDefs.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "tests/matchscreen/ScratchSettings.h"

namespace {

constexpr int H = PT_HUMAN;
constexpr int C = PT_COMPUTER;
constexpr int N = PT_NONE;

struct RowsCase {
  const char* name;
  std::array<SeatRecord, 6> seats;  // type, place, step per seat index
  std::vector<RankRow> rows;        // place, seat, type, step
};

const RowsCase kRowsCases[] = {
    {"TwoSeatsEveryoneFinished",
     {{{H, 2, 55}, {N}, {N}, {C, 1, 40}, {N}, {N}}},
     {{1, 3, C, 40}, {2, 0, H, 55}}},
    {"FourSeatsInPlaceOrder",
     {{{C, 3, 61}, {H, 1, 44}, {N}, {C, 4, 70}, {H, 2, 52}, {N}}},
     {{1, 1, H, 44}, {2, 4, H, 52}, {3, 0, C, 61}, {4, 3, C, 70}}},
    // The round limit ranks the computers left together: each shown once, with the same place,
    // and the places after the shared one stay empty.
    {"RoundLimitSharesAPlace",
     {{{H, 1, 80}, {C, 2, 100}, {N}, {C, 2, 100}, {N}, {C, 2, 100}}},
     {{1, 0, H, 80}, {2, 1, C, 100}, {2, 3, C, 100}, {2, 5, C, 100}}},
    {"RoundLimitAfterTwoFinished",
     {{{C, 3, 100}, {C, 1, 70}, {C, 2, 90}, {C, 3, 100}, {N}, {N}}},
     {{1, 1, C, 70}, {2, 2, C, 90}, {3, 0, C, 100}, {3, 3, C, 100}}},
    {"SixSeats",
     {{{C, 6, 99}, {C, 5, 90}, {C, 4, 88}, {C, 3, 80}, {C, 2, 77}, {H, 1, 60}}},
     {{1, 5, H, 60}, {2, 4, C, 77}, {3, 3, C, 80}, {4, 2, C, 88}, {5, 1, C, 90}, {6, 0, C, 99}}},
    // Not expected once settled, but never drop a seat of the match: it comes last, unplaced.
    {"UnplacedSeatLast",
     {{{H, 0, 0}, {N}, {N}, {C, 1, 30}, {N}, {N}}},
     {{1, 3, C, 30}, {0, 0, H, 0}}},
    {"NoSeats", {}, {}},
};

class RankRowsTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(RankRowsTest, ListsEverySeatOnceByPlace) {
  EXPECT_EQ(rankRows(GetParam().seats), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Results, RankRowsTest, ::testing::ValuesIn(kRowsCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RankRowsRosterTest, ReadsPlacesRoundsAndTypesOfTheCurrentMatch) {
  ScratchSettings scratch("roster");
  GameData* settings = GameData::getInstance();
  const int types[6] = {H, N, C, C, N, N};
  for (int seat = 0; seat < 6; ++seat)
    settings->setPlayerType(seat, types[seat]);
  LevelData* roster = LevelData::getInstance();
  roster->resetLevelData();
  roster->setPlayerData(2, 1, 40);
  roster->setPlayerData(0, 2, 100);
  roster->setPlayerData(3, 2, 100);
  EXPECT_EQ(roster->getPlayerOrder(3), 2);
  EXPECT_EQ(roster->getPlayerOrder(6), 0);
  EXPECT_EQ(roster->getPlayerOrder(-1), 0);
  const std::vector<RankRow> expected = {{1, 2, C, 40}, {2, 0, H, 100}, {2, 3, C, 100}};
  EXPECT_EQ(rankRowsOfCurrentMatch(), expected);
}

}  // namespace
