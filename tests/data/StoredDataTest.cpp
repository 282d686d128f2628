// What GameData and the records make of stored values that are odd, damaged or out of range:
// read where the meaning is plain, kept where it is not, and never lost on the next save.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/TempDir.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/data/MatchRecords.h"
#include "game/data/StoredFinishes.h"
#include "tests/platform/LogCapture.h"

namespace {

// Seat 0 (a person) and seat 5 have filled their target corners; seat 3, on turn, has not.
constexpr const char* kTwoFinished =
    "50#0#1#0-2-166-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#"
    "5-1-284-266-267-248-249-250-230-231-232-233";

class StoredDataTest : public ::testing::Test {
 protected:
  void TearDown() override {
    LevelData::releaseInstance();
    GameData::releaseInstance();
  }
  std::string storePath() { return engine_.settings().filePath(); }
  void writeFile(const std::string& entries) {
    std::ofstream(storePath()) << "<settings>" << entries << "</settings>";
    engine_.reopenSettings();
  }
  // A stored match and its places, as an earlier run left them; GameData reads them anew.
  void storeMatch(const char* text, const char* places) {
    engine::SettingsStore& settings = engine::settingsStore();
    settings.setBool(data_IsHaveSaveData, true);
    settings.setString(data_InCompleteGame, text);
    settings.setString(data_IsFinishOrder, places);
    ASSERT_TRUE(settings.flush());
    GameData::releaseInstance();
  }
  std::string fileText() { return engine::test::readWholeFile(storePath()); }
  bool saidDisagreeing() const {
    for (const std::string& line : log.lines)
      if (line.find("do not agree with the stored match") != std::string::npos)
        return true;
    return false;
  }

  engine::test::LogCapture log;

 private:
  engine::test::HeadlessEngine engine_;
};

TEST_F(StoredDataTest, AnIntOneAsTheSaveMarkerKeepsTheStoredMatchLevelAndSeats) {
  writeFile(
      "<int key=\"isHaveSaveData\" value=\"1\"/>"
      "<string key=\"y46tmyoiha202kx21ifhzt\" value=\"2#0#0#\"/>"
      "<int key=\"computerLevel\" value=\"1\"/>"
      "<int key=\"vdpqdgzntzvkvtgrnlchezyz_2\" value=\"2\"/>");
  GameData* data = GameData::getInstance();
  EXPECT_EQ(data->getInCompleteGame(), "2#0#0#");
  EXPECT_EQ(data->getComputerLevel(), CL_HARD);
  EXPECT_EQ(data->getPlayerType(2), PT_HUMAN);
}

struct KeptCase {
  const char* name;
  const char* entry;
};

const KeptCase kKept[] = {
    {"LevelAsAWord", "<string key=\"computerLevel\" value=\"strong\" />"},
    {"LevelOfTwentyDigits", "<int key=\"computerLevel\" value=\"12345678901234567890\" />"},
    {"UnknownLevel", "<int key=\"computerLevel\" value=\"7\" />"},
    {"SeatTypeWithAnExponent", "<int key=\"vdpqdgzntzvkvtgrnlchezyz_0\" value=\"1e20\" />"},
    {"UnknownSeatType", "<int key=\"vdpqdgzntzvkvtgrnlchezyz_0\" value=\"9\" />"},
};

class KeptValueTest : public StoredDataTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptValueTest, IsLoggedReadAsTheDefaultAndSurvivesTheNextSave) {
  writeFile(std::string("<bool key=\"isHaveSaveData\" value=\"true\"/>") + GetParam().entry);
  GameData* data = GameData::getInstance();
  EXPECT_FALSE(log.lines.empty());
  data->setAllowTips(false);
  data->saveData();
  EXPECT_NE(fileText().find(GetParam().entry), std::string::npos) << fileText();
  // A choice of the player replaces it.
  data->setComputerLevel(CL_HARD);
  data->setPlayerType(0, PT_COMPUTER);
  data->saveData();
  EXPECT_EQ(fileText().find(GetParam().entry), std::string::npos) << fileText();
}

INSTANTIATE_TEST_SUITE_P(Values, KeptValueTest, ::testing::ValuesIn(kKept),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoredDataTest, ARecordAtTheLargestIntStaysThere) {
  engine::SettingsStore& settings = engine::settingsStore();
  settings.setInt(MatchRecords::key(formate_RecordPlayed, 2), INT_MAX);
  settings.setInt(MatchRecords::key(formate_RecordWon, 2), INT_MAX);
  MatchRecords::add(PersonFinish{0, 1, 30, 2});
  EXPECT_EQ(MatchRecords::read(2), (SeatCountRecord{INT_MAX, INT_MAX, 30}));
  MatchRecords::add(PersonFinish{0, 2, 20, 2});
  EXPECT_EQ(MatchRecords::read(2), (SeatCountRecord{INT_MAX, INT_MAX, 20}));
}

TEST_F(StoredDataTest, StoredPlacesAndRoundsOfFinishedSeatsAreRead) {
  storeMatch(kTwoFinished, "5:1:30,0:2:40");
  std::string fault;
  const std::optional<Match> match = GameData::getInstance()->readIncompleteGame(fault);
  ASSERT_TRUE(match) << fault;
  EXPECT_EQ(match->seat(5)->completeOrder, 1);
  EXPECT_EQ(match->seat(5)->completeStep, 30);
  EXPECT_EQ(match->seat(0)->completeOrder, 2);
  EXPECT_EQ(match->seat(0)->completeStep, 40);
  EXPECT_EQ(writeStoredFinishes(match->turns()), "5:1:30,0:2:40");
  // Stored again, they are written in the same write as the string.
  engine::settingsStore().setString(data_IsFinishOrder, "");
  GameData::getInstance()->setInCompleteGame(match->boardState(), *match);
  EXPECT_EQ(engine::SettingsStore(storePath()).getString(data_IsFinishOrder), "5:1:30,0:2:40");
  GameData::getInstance()->cleanIncompleteGame();
  EXPECT_EQ(engine::SettingsStore(storePath()).getString(data_IsFinishOrder, "x"), "");
}

// Under the rule against spoiling, seat 0 finished in round 12 with one piece in seat 3's home
// (hole 166) and the other nine holes held by seat 3's pieces that had never left; since then
// seat 3 has moved the one on hole 220 out, so the position alone no longer shows the finish.
constexpr const char* kFinishedAgainstStayers =
    "20#0#1#0-2-166-68-69-70-71-86-87-88-104-105#3-1-183-184-200-201-202-217-218-219-123-144#";

// Regression: read back, the stored match lost such a finish ("the stored places do not agree
// with the stored match"): the seat played again and the next one to finish took its place.
TEST_F(StoredDataTest, AFinishAgainstPiecesThatStayedHomeOutlivesTheirLeaving) {
  engine::settingsStore().setBool(data_IsMatchAntiSpoil, true);
  storeMatch(kFinishedAgainstStayers, "0:1:12");
  std::string fault;
  const std::optional<Match>& match = GameData::getInstance()->readIncompleteGame(fault);
  ASSERT_TRUE(match) << fault;
  EXPECT_EQ(match->seat(0)->completeOrder, 1);
  EXPECT_EQ(match->seat(0)->completeStep, 12);
  EXPECT_EQ(match->finishGameCount(), 1);
  EXPECT_FALSE(match->seat(3)->isFinished());
  EXPECT_FALSE(saidDisagreeing());
}

// Seat 0 as in kFinishedAgainstStayers, but seat 3 does not play: its corner never held a piece
// of its own, so seat 0 could only finish there with all ten of its pieces.
constexpr const char* kTargetWithoutItsSeat =
    "20#0#1#0-2-166-68-69-70-71-86-87-88-104-105#2-1-284-266-267-248-249-250-230-231-232-233#";

// Without a piece in its target corner a seat cannot have finished, nor against pieces that
// stayed home when the corner's seat does not play; under the rule of own pieces a finished
// seat's corner never changes: such places are not believed.
TEST_F(StoredDataTest, AStoredFinishThePositionCannotHaveMadeIsNotBelieved) {
  struct Case {
    const char* board;
    bool antiSpoil;
    const char* places;
  };
  for (const Case& each : {Case{kFinishedAgainstStayers, false, "0:1:12"},
                           Case{kFinishedAgainstStayers, true, "0:1:12,3:2:15"},
                           Case{kTargetWithoutItsSeat, true, "0:1:12"}}) {
    engine::settingsStore().setBool(data_IsMatchAntiSpoil, each.antiSpoil);
    storeMatch(each.board, each.places);
    std::string fault;
    const std::optional<Match>& match = GameData::getInstance()->readIncompleteGame(fault);
    ASSERT_TRUE(match) << fault;
    for (const SeatTurn& seat : match->seats())
      EXPECT_FALSE(seat.isFinished()) << each.places << ", seat " << seat.seatIndex;
    EXPECT_TRUE(saidDisagreeing()) << each.places;
    log.lines.clear();
  }
}

// Places that do not agree with the string leave the reading of the string alone: finished
// seats in seat-list order, in the round of the string.
const char* const kDisagreeing[] = {
    "",
    "5:1:30",                  // a finished seat left out
    "5:1:30,0:2:40,3:3:45",    // seat 3 has not finished
    "5:1:30,0:1:40",           // one place twice
    "5:1:30,5:2:40",           // one seat twice
    "5:1:30,0:3:40",           // a place past the count
    "5:1:45,0:2:40",           // the first to finish finished later
    "5:1:30,0:2:51",           // after the round of the string
    "5:1:0,0:2:40",            // round 0
    "5:1:30,0:2:40,",          // a comma too many
    "5:1:30;0:2:40",           // not the format
    "5:1:99999999999,0:2:40",  // no int
};

class DisagreeingPlacesTest : public StoredDataTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(DisagreeingPlacesTest, GiveTheReadingOfTheStringAlone) {
  storeMatch(kTwoFinished, GetParam());
  std::string fault;
  const std::optional<Match>& match = GameData::getInstance()->readIncompleteGame(fault);
  ASSERT_TRUE(match) << fault;
  EXPECT_EQ(match->seat(0)->completeOrder, 1);
  EXPECT_EQ(match->seat(0)->completeStep, 50);
  EXPECT_EQ(match->seat(5)->completeOrder, 2);
  EXPECT_EQ(match->seat(5)->completeStep, 50);
  EXPECT_FALSE(log.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, DisagreeingPlacesTest, ::testing::ValuesIn(kDisagreeing));

TEST_F(StoredDataTest, AnUnreadableStoredMatchIsKeptAsideAndNamedInTheLog) {
  GameData* data = GameData::getInstance();
  data->setInCompleteGame("7#0#\x1b[2J#");
  std::string fault;
  ASSERT_FALSE(data->readIncompleteGame(fault));
  log.lines.clear();
  data->setAsideIncompleteGame(fault);
  EXPECT_FALSE(data->isExistIncompleteGame());
  const std::string kept = storePath() + ".match.corrupt";
  EXPECT_EQ(engine::test::readWholeFile(kept), "7#0#\x1b[2J#");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(kept), std::string::npos) << log.lines[0];
  EXPECT_EQ(log.lines[0].find('\x1b'), std::string::npos) << log.lines[0];
  // A second one takes the next name.
  data->setInCompleteGame("8#");
  data->setAsideIncompleteGame("again");
  EXPECT_EQ(engine::test::readWholeFile(kept + "1"), "8#");
  EXPECT_EQ(engine::test::readWholeFile(kept), "7#0#\x1b[2J#");
}

}  // namespace
