/*
 * Checks the records panel opened from the menu: its figures, the direction of its columns, the
 * question before clearing, and closing. The fixture stores a fixed set of matches before each
 * test; the tests then open the menu, tap the records button and compare label texts and stored
 * values. Panels that are closing are skipped by the lookups, so a null result means that none is
 * open for use, even if a node is still shrinking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "game/data/MatchRecords.h"
#include "game/screens/ConfirmPanel.h"
#include "game/screens/MenuScene.h"
#include "game/screens/RecordsPanel.h"
#include "game/screens/ScreenNames.h"
#include "game/services/QXTextManager.h"
#include "tests/screens/ScreenFixture.h"

namespace screenstest {
namespace {

using engine::Stage;
namespace names = screen_names;

class RecordsPanelTest : public ScreenTest {
 protected:
  // The base set-up must run first, since the records are written to the store it provides. For
  // two seats the 14 matches are 1 + 8 + 5, and the 9 won are the 1 + 8 whose second value is 1.
  // The lowest round among 31, 40 and 50 is the best.
  void SetUp() override {
    ScreenTest::SetUp();
    // Two seats: 14 played, 9 won, best in round 31; six seats: one lost.
    MatchRecords::add({0, 1, 31, 2});
    for (int i = 0; i < 8; ++i)
      MatchRecords::add({0, 1, 40, 2});
    for (int i = 0; i < 5; ++i)
      MatchRecords::add({0, 2, 50, 2});
    MatchRecords::add({0, 4, 90, 6});
  }
  void openMenu() {
    Stage::instance().run(MenuScene::create());
    frames(2);
  }
  // The records panel on show, or null.
  RecordsPanel* openRecords() const {
    for (engine::Node* child : scene()->children())
      if (auto* panel = dynamic_cast<RecordsPanel*>(child); panel != nullptr && !panel->isClosing())
        return panel;
    return nullptr;
  }
  ConfirmPanel* openQuestion() const {
    for (engine::Node* child : scene()->children())
      if (auto* panel = dynamic_cast<ConfirmPanel*>(child); panel != nullptr && !panel->isClosing())
        return panel;
    return nullptr;
  }
  // Needs an open records panel, so call showRecords first. A missing label becomes "?", which
  // makes the comparison fail with a readable row instead of crashing.
  std::vector<std::string> cells(int seats) const {
    std::vector<std::string> shown;
    for (const engine::Label* label : openRecords()->rowOf(seats))
      shown.push_back(label != nullptr ? label->string() : "?");
    return shown;
  }
  void showRecords() {
    tap(findNamed(scene(), names::kRecords));
    seconds(0.5);
    ASSERT_NE(openRecords(), nullptr);
  }
  static std::string round(int value) {
    return QXTextManager::getInstance()->formatIntByName("format_player_step", value, 31);
  }
};

TEST_F(RecordsPanelTest, TheMenuButtonShowsTheStoredRecordsByNumberOfSeats) {
  openMenu();
  showRecords();
  EXPECT_EQ(cells(2), (std::vector<std::string>{"2", "14", "9", round(31)}));
  // A number of seats without matches still has its row, with a dash in place of a round.
  EXPECT_EQ(cells(3), (std::vector<std::string>{"3", "0", "0", "–"}));
  // The only match with six seats was lost, yet its round 90 is shown: the round column does not
  // depend on a win.
  EXPECT_EQ(cells(6), (std::vector<std::string>{"6", "1", "0", round(90)}));
  EXPECT_TRUE(openRecords()->rowOf(7).empty());
}

TEST_F(RecordsPanelTest, ColumnsRunFromTheReadingSide) {
  for (const char* language : {"en", "ar"}) {
    useLanguage(language);
    openMenu();
    showRecords();
    const std::vector<engine::Label*> row = openRecords()->rowOf(2);
    ASSERT_EQ(row.size(), 4u);
    const bool mirrored = std::string(language) == "ar";
    // Each column is compared with the one before it: further right in English, further left in
    // Arabic.
    for (std::size_t i = 1; i < row.size(); ++i)
      EXPECT_EQ(worldCentre(row[i]).x < worldCentre(row[i - 1]).x, mirrored) << language << i;
    Stage::instance().reset();
  }
}

// Clearing asks first; only the confirm button clears, and the records come back either way.
TEST_F(RecordsPanelTest, ClearingAsksFirstAndOnlyTheConfirmButtonClears) {
  struct Case {
    const char* answer;  // a button of the question, or empty for the back key
    bool cleared;
  };
  // Confirm has to come last, because the earlier passes need the 14 stored matches intact and the
  // check after the loop needs them cleared.
  for (const Case& each :
       {Case{names::kCancel, false}, Case{"", false}, Case{names::kConfirm, true}}) {
    openMenu();
    showRecords();
    tap(findNamed(openRecords(), names::kClearRecords));
    seconds(0.5);
    // The records panel gives way to the question and is no longer open while it is asked.
    ASSERT_EQ(openRecords(), nullptr) << each.answer;
    ConfirmPanel* question = openQuestion();
    ASSERT_NE(question, nullptr) << each.answer;
    EXPECT_EQ(question->getMessageLabel()->string(),
              QXTextManager::getInstance()->getStringByName("records_clear_ask"));
    EXPECT_EQ(MatchRecords::read(2).played, 14) << "asked only";
    if (std::string(each.answer).empty())
      back();
    else
      tap(findNamed(question, each.answer));
    seconds(0.5);
    ASSERT_NE(openRecords(), nullptr) << each.answer;
    EXPECT_EQ(MatchRecords::read(2).played, each.cleared ? 0 : 14) << each.answer;
    // Index 1 is the column of matches played. Reading it as well as the store shows that the
    // panel came back with fresh figures.
    EXPECT_EQ(cells(2)[1], each.cleared ? "0" : "14") << each.answer;
  }
  EXPECT_EQ(MatchRecords::read(6), SeatCountRecord{}) << "every number of seats";
}

TEST_F(RecordsPanelTest, CloseAndBackKeyCloseThePanel) {
  for (bool useBack : {false, true}) {
    openMenu();
    showRecords();
    if (useBack)
      back();
    else
      tap(findNamed(openRecords(), names::kClose));
    seconds(0.5);
    EXPECT_EQ(openRecords(), nullptr) << useBack;
    // Asked of the class and not of this panel, so a shown state left behind after closing would
    // be noticed too.
    EXPECT_FALSE(BasePanel::isPanelShown()) << useBack;
  }
}

}  // namespace
}  // namespace screenstest
