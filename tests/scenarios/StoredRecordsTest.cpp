// The records of a person's matches as the settings file holds them: counted in the same write
// that clears the stored match, so that a close before the result loses nothing, and counted
// right for a match resumed after a new start.
#include "engine/platform/SettingsStore.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/data/MatchRecords.h"
#include "game/match/GameOverPanel.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace scenario {
namespace {

// Round 2, the person on seat 0 on turn, one step (165 -> 166) from finishing.
constexpr const char* kPersonToWin =
    "2#0#0#0-2-165-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#";
// Round 50: the person (seat 0) and seat 5 have finished, seat 3 (a computer, on turn) is one
// step from it.
constexpr const char* kPersonFinished =
    "50#0#1#0-2-166-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#"
    "5-1-284-266-267-248-249-250-230-231-232-233";
// Every seat has finished.
constexpr const char* kAllFinished =
    "50#0#0#0-2-166-202-219-184-201-218-220-183-200-217#3-1-122-69-86-70-87-104-71-88-105-68#";

SeatCountRecord recordOnDisk(const std::string& file, int seats) {
  const engine::SettingsStore disk(file);
  return {disk.getInt(MatchRecords::key(formate_RecordPlayed, seats), 0),
          disk.getInt(MatchRecords::key(formate_RecordWon, seats), 0),
          disk.getInt(MatchRecords::key(formate_RecordBestRounds, seats), 0)};
}

class StoredRecordsTest : public ::testing::Test {
 protected:
  std::string file() const { return dir.file("settings.xml"); }

  // Launches with the stored match (and its finishing places), continues it and waits until
  // it is shown.
  GameBoard* continueStored(const char* stored, const char* places = "") {
    {
      engine::SettingsStore store(file());
      seedSeats(store, {PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
      store.setString(data_InCompleteGame, stored);
      store.setString(data_IsFinishOrder, places);
      store.flush();
    }
    app = std::make_unique<AppDriver>(LaunchOptions(file()), makeGame);
    if (!app->launch())
      return nullptr;
    app->frames(1);
    app->tap(playButtonPoint(*app));
    app->seconds(kSettle);
    if (openPanels(app->scene()).size() != 1u)
      return nullptr;
    app->tap(buttonsOf(openPanels(app->scene()).front()).at(0));  // continue
    app->frames(2);
    return shownBoard(*app);
  }

  engine::test::TempDir dir;
  std::unique_ptr<AppDriver> app;
};

TEST_F(StoredRecordsTest, TheRecordIsOnDiskAsSoonAsTheMatchIsSettled) {
  GameBoard* board = continueStored(kPersonToWin);
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(app->stepUntil(
      [board] { return board->getGameState() == GS_PLAYING && board->isCanTouchBoard(); }, 30));
  const auto hole = [board](int x, int y) {
    return board->getBoardSprite()->toWorld(board->getGridPosition(x, y));
  };
  app->tap(hole(9, 12));  // 165
  app->tap(hole(9, 13));  // 166
  ASSERT_TRUE(app->stepUntil([board] { return board->getGameState() == GS_GAME_OVER; }, 30));
  // A close now, before the result panel, leaves this file behind.
  EXPECT_EQ(recordOnDisk(file(), 2), (SeatCountRecord{1, 1, 2}));
  EXPECT_EQ(engine::SettingsStore(file()).getString(data_InCompleteGame, "x"), "");
  // The panel counts nothing more.
  ASSERT_TRUE(
      app->stepUntil([this] { return openPanel<GameOverPanel>(app->scene()) != nullptr; }, 30));
  EXPECT_EQ(MatchRecords::read(2), (SeatCountRecord{1, 1, 2}));
}

TEST_F(StoredRecordsTest, AResumedMatchKeepsThePlacesAndRoundsOfItsFinishedSeats) {
  GameBoard* board = continueStored(kPersonFinished, "5:1:30,0:2:40");
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(
      app->stepUntil([this] { return openPanel<GameOverPanel>(app->scene()) != nullptr; }, 120));
  EXPECT_EQ(openPanel<GameOverPanel>(app->scene())->getTitle()->string(), "2nd Place");
  EXPECT_EQ(recordOnDisk(file(), 3), (SeatCountRecord{1, 0, 40}));
}

TEST_F(StoredRecordsTest, AStoredMatchSettledAlreadyCountsNothing) {
  GameBoard* board = continueStored(kAllFinished);
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(
      app->stepUntil([this] { return openPanel<GameOverPanel>(app->scene()) != nullptr; }, 60));
  EXPECT_EQ(recordOnDisk(file(), 2), (SeatCountRecord{}));
  EXPECT_EQ(engine::SettingsStore(file()).getString(data_InCompleteGame, "x"), "");
}

TEST_F(StoredRecordsTest, PausingStoresThePlacesBesideTheMatch) {
  GameBoard* board = continueStored(kPersonFinished, "5:1:30,0:2:40");
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(app->stepUntil([board] { return board->getGameState() == GS_PLAYING; }, 30));
  app->back();  // pause
  app->frames(2);
  const engine::SettingsStore disk(file());
  EXPECT_NE(disk.getString(data_InCompleteGame), "");
  EXPECT_EQ(disk.getString(data_IsFinishOrder), "5:1:30,0:2:40");
}

}  // namespace
}  // namespace scenario
