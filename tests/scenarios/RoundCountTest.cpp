// The round a match is in, as the header, the finishing marks and the result rows show it, in
// every language.
#include "engine/render/Label.h"
#include "game/board/GameBoard.h"
#include "game/match/GameLayer.h"
#include "game/match/GameOverPanel.h"
#include "game/match/GameScene.h"
#include "game/services/QXTextManager.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace scenario {
namespace {

std::string text(const char* key) {
  return QXTextManager::getInstance()->getStringByName(key);
}

std::vector<std::string> labelTexts(engine::Node* root) {
  std::vector<std::string> texts;
  for (const engine::Label* label : findAll<engine::Label>(root))
    texts.push_back(label->string());
  return texts;
}

std::string lowerAscii(std::string shown) {
  for (char& c : shown) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return shown;
}

// The mark's count: its label that is not the "done" caption.
std::string markCount(engine::Node* mark) {
  const std::string done = text("str_done");
  for (const std::string& shown : labelTexts(mark))
    if (shown != done)
      return shown;
  return "";
}

class RoundCount : public ::testing::TestWithParam<std::string> {
 protected:
  engine::test::TempDir dir;
};

// Regression: the header said "Round 30" while the mark of a seat that had just finished said
// "29 moves", and the result rows' "moves" were rounds too.
TEST_P(RoundCount, HeaderMarksAndResultRowsCountTheRoundUnderOneWord) {
  {
    engine::SettingsStore store(dir.file("settings.xml"));
    seedSeats(store, {PT_COMPUTER, PT_NONE, PT_COMPUTER, PT_NONE, PT_COMPUTER, PT_NONE});
  }
  LaunchOptions options(dir.file("settings.xml"));
  options.language = GetParam();
  AppDriver app(options, makeGame);
  ASSERT_TRUE(app.launch());
  app.frames(1);
  ASSERT_TRUE(startMatch(app));
  auto* scene = dynamic_cast<GameScene*>(app.scene());
  ASSERT_NE(scene, nullptr);
  GameLayer* layer = scene->getGameLayer();
  const std::vector<std::string> header = labelTexts(layer);
  EXPECT_NE(std::find(header.begin(), header.end(), text("str_step")), header.end());

  // A seat finishes at the end of its move, in the round that the header showed during it.
  std::map<int, std::string> marks;
  const GameBoard* board = shownBoard(app);
  int shownBeforeTheFrame = 0;
  const auto noteNewMarks = [&] {
    for (const auto& [seat, mark] : board->getDoneMarks()) {
      if (marks.count(seat) != 0)
        continue;
      marks[seat] = markCount(mark);
      EXPECT_EQ(marks[seat], QXTextManager::getInstance()->formatIntByName("format_player_step",
                                                                           shownBeforeTheFrame, 23))
          << "seat " << seat << " in round " << shownBeforeTheFrame;
      EXPECT_NE(lowerAscii(marks[seat]).find(lowerAscii(text("str_step"))), std::string::npos)
          << "'" << marks[seat] << "' does not say the header's '" << text("str_step") << "'";
    }
    shownBeforeTheFrame = std::stoi(layer->getStepLabel()->string());
  };
  ASSERT_EQ(playToResult(app, noteNewMarks), "");
  ASSERT_EQ(marks.size(), 3u);
  const std::vector<std::string> rows = labelTexts(openPanel<GameOverPanel>(app.scene()));
  for (const auto& [seat, count] : marks) {
    const auto same = [&count](const std::string& shown) { return shown == count; };
    EXPECT_GE(std::count_if(rows.begin(), rows.end(), same),
              std::count_if(marks.begin(), marks.end(),
                            [&count](const auto& entry) { return entry.second == count; }))
        << "seat " << seat << ": the result rows lack '" << count << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, RoundCount, testing::ValuesIn(gameLanguages()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           return param.param;
                         });

}  // namespace
}  // namespace scenario
