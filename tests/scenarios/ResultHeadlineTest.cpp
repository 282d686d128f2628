// One person against the computer: the result panel's title says where they finished, and the
// settled match counts in their records.
#include "engine/render/Label.h"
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

// Round 2, person on seat 0 and computer on seat 3, each one step from finishing: seat 0 moves
// 165 -> 166, seat 3 123 -> 122. The seat on turn is the third field.
constexpr const char* kPersonOnTurn =
    "2#0#0#0-2-165-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#";
constexpr const char* kComputerOnTurn =
    "2#0#1#0-2-165-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#";

struct HeadlineCase {
  const char* name;
  const char* language;
  const char* stored;
  const char* title;
  SeatCountRecord record;  // after this match
};

void PrintTo(const HeadlineCase& row, std::ostream* out) {
  *out << row.name;
}

class ResultHeadline : public ::testing::TestWithParam<HeadlineCase> {
 protected:
  engine::test::TempDir dir;
};

TEST_P(ResultHeadline, TheTitleSaysWhereThePersonFinishedAndTheRecordsCountIt) {
  {
    engine::SettingsStore store(dir.file("settings.xml"));
    seedSeats(store, {PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
    store.setString(data_InCompleteGame, GetParam().stored);
    store.flush();
  }
  LaunchOptions options(dir.file("settings.xml"));
  options.language = GetParam().language;
  AppDriver app(options, makeGame);
  ASSERT_TRUE(app.launch());
  app.frames(1);
  app.tap(playButtonPoint(app));
  app.seconds(kSettle);
  ASSERT_EQ(openPanels(app.scene()).size(), 1u);
  app.tap(buttonsOf(openPanels(app.scene()).front()).at(0));  // continue
  app.frames(2);
  GameBoard* board = shownBoard(app);
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(app.stepUntil(
      [board] { return board->getGameState() == GS_PLAYING && board->isCanTouchBoard(); }, 30));
  const auto hole = [board](int x, int y) {
    return board->getBoardSprite()->toWorld(board->getGridPosition(x, y));
  };
  app.tap(hole(9, 12));  // 165
  app.tap(hole(9, 13));  // 166
  ASSERT_TRUE(
      app.stepUntil([&app] { return openPanel<GameOverPanel>(app.scene()) != nullptr; }, 30));
  const GameOverPanel* panel = openPanel<GameOverPanel>(app.scene());
  ASSERT_NE(panel->getTitle(), nullptr);
  EXPECT_EQ(panel->getTitle()->string(), GetParam().title);
  EXPECT_EQ(MatchRecords::read(2), GetParam().record);
  ASSERT_NE(panel->getBestRound(), nullptr);
}

const HeadlineCase kCases[] = {
    {"WonInEnglish", "en", kPersonOnTurn, "You won!", {1, 1, 2}},
    // The computer moves first in round 2; the person's move then comes in round 3.
    {"SecondInEnglish", "en", kComputerOnTurn, "2nd Place", {1, 0, 3}},
    {"WonInArabic", "ar", kPersonOnTurn, "لقد فزت!", {1, 1, 2}},
    {"SecondInJapanese", "ja", kComputerOnTurn, "2位", {1, 0, 3}},
    {"SecondInRussian", "ru", kComputerOnTurn, "2-е место", {1, 0, 3}},
};

INSTANTIATE_TEST_SUITE_P(Matches, ResultHeadline, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace scenario
