/*
 * Checks how one finished match turns into a record kept per number of seats. Some rows fill the
 * GameData and LevelData singletons with seat types and placings and ask lonePersonFinish for the
 * single human's result; others pass such results to MatchRecords::add and compare what read
 * returns, before and after the settings are reopened. The remaining tests pin the key strings and
 * the reading of unsound stored numbers. The records go through the settings of the fixture's
 * HeadlessEngine.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/data/MatchRecords.h"
#include "game/rules/BoardDefs.h"

namespace {

constexpr int H = PT_HUMAN;
constexpr int C = PT_COMPUTER;
constexpr int N = PT_NONE;

class MatchRecordsTest : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so both singletons go while engine_ still
  // exists, and no roster reaches the next test.
  void TearDown() override {
    LevelData::releaseInstance();
    GameData::releaseInstance();
  }
  engine::test::HeadlessEngine engine_;
};

// Seats count from 0 and places from 1; a seat that a row leaves out gets no placing.
struct Placing {
  int seat;
  int place;
  int step;
};

// The index into types is the seat; expected is nullopt when there is no single person with a
// place.
struct FinishCase {
  const char* name;
  std::array<int, 6> types;
  std::vector<Placing> placings;
  std::optional<PersonFinish> expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name when a
// case fails.
void PrintTo(const FinishCase& row, std::ostream* out) {
  *out << row.name;
}

// PersonFinish holds seat, place, step and the number of occupied seats. In AloneAndThird the
// person on seat 2 came third at step 40, and four of the six types are not N, which gives {2, 3,
// 40, 4}.
const FinishCase kFinishCases[] = {
    {"AloneAndFirst", {H, N, N, C, N, N}, {{0, 1, 31}, {3, 2, 35}}, PersonFinish{0, 1, 31, 2}},
    {"AloneAndThird",
     {C, N, H, C, N, C},
     {{5, 1, 30}, {0, 2, 33}, {2, 3, 40}, {3, 4, 41}},
     PersonFinish{2, 3, 40, 4}},
    // The round limit ranks the computers together after the person.
    {"AloneBeforeTheRoundLimit",
     {C, H, N, C, N, N},
     {{1, 1, 80}, {0, 2, 100}, {3, 2, 100}},
     PersonFinish{1, 1, 80, 3}},
    {"NoPerson", {C, N, N, C, N, N}, {{0, 1, 31}, {3, 2, 35}}, std::nullopt},
    {"TwoPeople", {H, N, N, H, N, N}, {{0, 1, 31}, {3, 2, 35}}, std::nullopt},
    {"PersonWithoutAPlace", {H, N, N, C, N, N}, {{3, 1, 35}}, std::nullopt},
};

class LonePersonTest : public MatchRecordsTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(LonePersonTest, FindsThePlaceOfTheOnePerson) {
  for (int seat = 0; seat < 6; ++seat)
    GameData::getInstance()->setPlayerType(seat, GetParam().types[static_cast<std::size_t>(seat)]);
  LevelData* roster = LevelData::getInstance();
  roster->resetLevelData();
  for (const Placing& placing : GetParam().placings)
    roster->setPlayerData(placing.seat, placing.place, placing.step);
  EXPECT_EQ(lonePersonFinish(*roster), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rosters, LonePersonTest, ::testing::ValuesIn(kFinishCases),
                         [](const auto& param) { return std::string(param.param.name); });

struct AddCase {
  const char* name;
  std::vector<PersonFinish> finishes;
  int seatCount;
  SeatCountRecord expected;
};

void PrintTo(const AddCase& row, std::ostream* out) {
  *out << row.name;
}

// The expected record is matches played, matches won and best rounds. BestIsTheFewestRounds has
// three matches, two of them with place 1, and the least of 40, 33 and 36, so {3, 2, 33}. A match
// that was not won still counts for the best: places 3 and 2 with six seats give {2, 0, 41}.
const AddCase kAddCases[] = {
    {"NothingYet", {}, 2, {0, 0, 0}},
    {"OneWin", {{0, 1, 34, 2}}, 2, {1, 1, 34}},
    {"BestIsTheFewestRounds", {{0, 2, 40, 2}, {0, 1, 33, 2}, {0, 1, 36, 2}}, 2, {3, 2, 33}},
    {"EachNumberOfSeatsApart", {{0, 1, 30, 2}, {0, 3, 45, 6}, {0, 2, 41, 6}}, 6, {2, 0, 41}},
    {"OtherSeatCountsLeaveItAlone", {{0, 1, 30, 3}}, 4, {0, 0, 0}},
    {"SeatCountsOutsideTheTableAreIgnored", {{0, 1, 30, 1}, {0, 1, 30, 7}}, 2, {0, 0, 0}},
};

class RecordAddTest : public MatchRecordsTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(RecordAddTest, CountsSettledMatches) {
  for (const PersonFinish& finish : GetParam().finishes)
    MatchRecords::add(finish);
  EXPECT_EQ(MatchRecords::read(GetParam().seatCount), GetParam().expected);
  // Written at once: a new start of the application reads the same.
  engine_.reopenSettings();
  EXPECT_EQ(MatchRecords::read(GetParam().seatCount), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Finishes, RecordAddTest, ::testing::ValuesIn(kAddCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MatchRecordsTest, KeysAreFilledWithTheSeatCount) {
  EXPECT_EQ(MatchRecords::key(formate_RecordPlayed, 4), "record_played_4");
  EXPECT_EQ(MatchRecords::key(formate_RecordWon, 2), "record_won_2");
  EXPECT_EQ(MatchRecords::key(formate_RecordBestRounds, 6), "record_best_rounds_6");
}

// A hand-edited or damaged store never gives negative counts or more wins than matches, and
// keeps the other settings.
TEST_F(MatchRecordsTest, UnsoundStoredValuesReadAsSoundOnes) {
  engine::SettingsStore& store = engine_.settings();
  store.setInt(MatchRecords::key(formate_RecordPlayed, 3), 2);
  store.setInt(MatchRecords::key(formate_RecordWon, 3), 9);
  store.setInt(MatchRecords::key(formate_RecordBestRounds, 3), -4);
  store.setString(data_InCompleteGame, "kept");
  // Nine wins are cut to the two matches played, and a best of -4 reads as 0.
  EXPECT_EQ(MatchRecords::read(3), (SeatCountRecord{2, 2, 0}));
  // The new match is added to the corrected values, 2 + 1 for both counts. The best becomes 50
  // because 0 means that there is none yet; a plain minimum would have kept 0.
  MatchRecords::add({0, 1, 50, 3});
  EXPECT_EQ(MatchRecords::read(3), (SeatCountRecord{3, 3, 50}));
  EXPECT_EQ(store.getString(data_InCompleteGame), "kept");
}

}  // namespace
