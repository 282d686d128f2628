/*
 * Opens the setting panel over the menu scene, works it with taps, key and pointer events, and
 * checks what it shows, plays and stores. Choices move between two places: the seat buttons, read
 * by shownSeats(), and GameData, read by storedSeats(). Seat taps stay in the panel until OK,
 * while the tick boxes write to GameData at once. A test that needs certain stored values must
 * write them before openPanel(), because the panel takes its first state from them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/ui/TickBox.h"
#include "engine/ui/ToggleButton.h"
#include "game/data/GameData.h"
#include "game/match/GameScene.h"
#include "game/rules/BoardDefs.h"
#include "game/screens/MenuScene.h"
#include "game/screens/ScreenNames.h"
#include "game/screens/SettingPanel.h"
#include "game/services/MessageToast.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/QXTextManager.h"
#include "game/services/ResourceNames.h"
#include "tests/screens/ScreenFixture.h"

namespace screenstest {
namespace {

using engine::Stage;
namespace names = screen_names;

// These are positions of a seat's toggle button, while GameData holds PT_ player types. Seats
// carries either kind, so both sides of a comparison must be of the same one;
// SettingPanel::playerTypeForState() leads from a state to its type.
constexpr int H = SettingPanel::stateHuman;
constexpr int C = SettingPanel::stateComputer;
constexpr int N = SettingPanel::stateNone;
using Seats = std::array<int, 6>;

class SettingPanelTest : public ScreenTest {
 protected:
  engine::Handle<SettingPanel> panel;

  void TearDown() override {
    // The handle is given up first, so the test holds no panel while the base fixture tears down.
    panel.reset();
    ScreenTest::TearDown();
  }
  // Starts a new menu scene and shows a new panel on it, then lets 0.2 seconds pass. Clearing the
  // sounds last means that sounds() later holds just what the test's own actions caused.
  void openPanel() {
    Stage::instance().run(MenuScene::create());
    panel = SettingPanel::create();
    ASSERT_NE(panel.get(), nullptr);
    ASSERT_TRUE(panel->showPanel());
    seconds(0.2);
    clearSounds();
  }
  // Takes player types, not button states, and hands them on unchecked, which lets a test store
  // values such as 7 or -1.
  void storeSeats(const std::array<int, 6>& types) {
    GameData* data = GameData::getInstance();
    for (int seat = 0; seat < 6; ++seat)
      data->setPlayerType(seat, types[static_cast<std::size_t>(seat)]);
    data->saveData();
  }
  // Looks the button up by name at each call, so a test that opens several panels gets the button
  // of the current one.
  engine::ToggleButton* seat(int index) const {
    return findNamedAs<engine::ToggleButton>(panel.get(),
                                             names::kSeatPrefix + std::to_string(index));
  }
  Seats shownSeats() const {
    Seats states{};
    for (int i = 0; i < 6; ++i)
      states[static_cast<std::size_t>(i)] = seat(i)->selectedIndex();
    return states;
  }
  Seats storedSeats() const {
    Seats types{};
    for (int i = 0; i < 6; ++i)
      types[static_cast<std::size_t>(i)] = GameData::getInstance()->getPlayerType(i);
    return types;
  }
  // Counts the notices now in the scene; one drops out of the count when it leaves, so a test can
  // also wait for it to go.
  std::size_t toastCount() const { return findAll<MessageToast>(scene()).size(); }
};

TEST_F(SettingPanelTest, FirstRunShowsAHumanOnSeatZeroAgainstTheComputerOnSeatThree) {
  // Nothing is stored beforehand, so the seats shown are the defaults of a first run.
  openPanel();
  EXPECT_EQ(shownSeats(), (Seats{H, N, N, C, N, N}));
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(seat(i)->tag(), i);
}

// Regression: a stored seat type that is no player type at all must show an empty seat.
TEST_F(SettingPanelTest, StoredSeatTypesOutsideTheKnownOnesShowEmptySeats) {
  // Seats 1, 2 and 4 hold -1, 7 and 3 in some order of no matter: all three must show N, while the
  // known types around them stay in place.
  storeSeats({PT_HUMAN, 7, -1, PT_COMPUTER, 3, PT_NONE});
  openPanel();
  EXPECT_EQ(shownSeats(), (Seats{H, N, N, C, N, N}));
}

TEST_F(SettingPanelTest, ClicksStepThroughHumanComputerEmpty) {
  // Three people sit elsewhere, so seat 3 may take any state without the game falling below two
  // players. No state is passed over, and the plain order from N shows: H, C, N.
  storeSeats({PT_HUMAN, PT_HUMAN, PT_HUMAN, PT_NONE, PT_NONE, PT_NONE});
  openPanel();
  tap(seat(3));
  EXPECT_EQ(seat(3)->selectedIndex(), H);
  tap(seat(3));
  EXPECT_EQ(seat(3)->selectedIndex(), C);
  tap(seat(3));
  EXPECT_EQ(seat(3)->selectedIndex(), N);
  EXPECT_EQ(sounds(), std::vector<std::string>(3, res::sound::kButton));
  EXPECT_EQ(toastCount(), 0u);
}

// One tap on one seat. Here stored holds button states, which the test turns into player types
// before saving, so the same array can serve as the base of the expected picture.
struct SeatTapCase {
  const char* name;
  Seats stored;
  int seat;
  int shown;    // the seat's state after the tap
  bool notice;  // the alert and the two-seat notice instead of the click
};

// Regression: with two computers left, a tap on one was refused because the next state was the
// empty seat, so no seat could become a person without adding a third.
TEST_F(SettingPanelTest, ATapPassesOverAnEmptySeatThatWouldLeaveFewerThanTwoPlayers) {
  // With {C, N, N, C, N, N}, the state after C is N, which would leave one player, so a tap on
  // seat 0 goes on to H. With three computers, N still leaves two and is taken. In the last case
  // the seat moves to C even though the notice appears.
  const SeatTapCase cases[] = {
      {"two computers: one becomes a person", {C, N, N, C, N, N}, 0, H, false},
      {"a person and a computer: the computer becomes a person", {H, N, N, C, N, N}, 3, H, false},
      {"two people: one becomes a computer", {H, N, N, H, N, N}, 0, C, false},
      {"three computers: one may leave", {C, C, C, N, N, N}, 1, N, false},
      {"an empty seat becomes a person", {H, N, N, C, N, N}, 1, H, false},
      {"a lone computer becomes a person", {C, N, N, N, N, N}, 0, H, false},
      {"a lone person: no type keeps two seats", {H, N, N, N, N, N}, 0, C, true},
  };
  for (const SeatTapCase& c : cases) {
    Seats types{};
    for (std::size_t i = 0; i < 6; ++i)
      types[i] = SettingPanel::playerTypeForState(c.stored[i]);
    storeSeats(types);
    openPanel();
    tap(seat(c.seat));
    // Just the tapped seat may differ from what was stored; comparing all six also catches a tap
    // that changes a neighbour.
    Seats expected = c.stored;
    expected[static_cast<std::size_t>(c.seat)] = c.shown;
    EXPECT_EQ(shownSeats(), expected) << c.name;
    EXPECT_EQ(sounds(),
              (std::vector<std::string>{c.notice ? res::sound::kAlert : res::sound::kButton}))
        << c.name;
    EXPECT_EQ(toastCount(), c.notice ? 1u : 0u) << c.name;
    // Four seconds outlast the notice, so it must be gone again by itself.
    seconds(4.0);
    EXPECT_EQ(toastCount(), 0u) << c.name;
    // Handle and stage are both emptied, so the next case starts without this one's panel or
    // scene.
    panel.reset();
    Stage::instance().reset();
  }
}

TEST_F(SettingPanelTest, TwoComputersBecomeAPersonAndBackWithoutANotice) {
  storeSeats({PT_COMPUTER, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  openPanel();
  // Seat 0 keeps its computer, so N on seat 3 would leave one player and is passed over each time:
  // C, H, C, H, C.
  for (const int expected : {H, C, H, C}) {
    tap(seat(3));
    EXPECT_EQ(seat(3)->selectedIndex(), expected);
  }
  EXPECT_EQ(sounds(), std::vector<std::string>(4, res::sound::kButton));
  EXPECT_EQ(toastCount(), 0u);
}

TEST_F(SettingPanelTest, OkStoresEverySeatAndStartsTheMatch) {
  openPanel();
  // Two taps take seat 1 from N over H to C. Their clicks are cleared afterwards, so that the one
  // sound checked below belongs to OK.
  tap(seat(1));
  tap(seat(1));
  clearSounds();
  tap(findNamed(panel.get(), names::kOk));
  EXPECT_EQ(storedSeats(), (Seats{PT_HUMAN, PT_COMPUTER, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE}));
  EXPECT_NE(dynamic_cast<GameScene*>(scene()), nullptr);
  // The menu's music runs on into the match.
  EXPECT_EQ(sounds(), (std::vector<std::string>{res::sound::kButton}));
  // A few more frames let the new match scene run with the seats just stored.
  frames(5);
}

TEST_F(SettingPanelTest, OkWithFewerThanTwoStoredSeatsRefusesAndStoresNothing) {
  // A single seat can come from the store though taps would not lead there, so OK has to count the
  // seats itself.
  storeSeats({PT_HUMAN, PT_NONE, PT_NONE, PT_NONE, PT_NONE, PT_NONE});
  openPanel();
  tap(findNamed(panel.get(), names::kOk));
  EXPECT_EQ(sounds(), (std::vector<std::string>{res::sound::kAlert}));
  EXPECT_EQ(toastCount(), 1u);
  EXPECT_NE(dynamic_cast<MenuScene*>(scene()), nullptr);
  // The panel still hangs on the scene, so a refused OK leaves it open for another choice.
  EXPECT_EQ(panel->parent(), scene());
}

TEST_F(SettingPanelTest, ClosingDropsSeatChangesButKeepsTheSwitches) {
  openPanel();
  tap(seat(2));
  auto* tips = findNamedAs<engine::TickBox>(panel.get(), names::kCheckTips);
  auto* track = findNamedAs<engine::TickBox>(panel.get(), names::kCheckTrack);
  ASSERT_NE(tips, nullptr);
  ASSERT_NE(track, nullptr);
  EXPECT_TRUE(tips->isSelected());
  EXPECT_TRUE(track->isSelected());
  tap(tips);
  // The tap alone has changed GameData, with no OK, and has left the other switch as it was.
  EXPECT_FALSE(GameData::getInstance()->getAllowTips());
  EXPECT_TRUE(GameData::getInstance()->getAllowTrack());
  back();
  seconds(0.2);
  // The handle still points to the panel after closing; its missing parent tells that it has left
  // the scene.
  EXPECT_EQ(panel->parent(), nullptr);
  // These are the first-run seats: the person tapped onto seat 2 was never stored.
  EXPECT_EQ(storedSeats(), (Seats{PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE}));
  // After the restart the value has to come from the saved data, not from memory.
  restartProcess();
  EXPECT_FALSE(GameData::getInstance()->getAllowTips());
}

// Regression: in Arabic the hint switch stayed on the left, read after the track switch.
TEST_F(SettingPanelTest, SwitchesAndTheirCaptionsRunInReadingOrder) {
  for (const auto& [language, hintsOnTheRight] : {std::pair{"en", false}, std::pair{"ar", true}}) {
    useLanguage(language);
    openPanel();
    const engine::Node* tips = findNamed(panel.get(), names::kCheckTips);
    const engine::Node* track = findNamed(panel.get(), names::kCheckTrack);
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(track, nullptr);
    // One comparison serves both directions: for English it must be false, for Arabic true.
    EXPECT_EQ(worldCentre(tips).x > worldCentre(track).x, hintsOnTheRight) << language;
    // Each caption stands over its own box.
    for (const auto& [box, key] :
         {std::pair{tips, "str_jump_tips"}, std::pair{track, "str_track_tips"}}) {
      const std::string caption = QXTextManager::getInstance()->getStringByName(key);
      const engine::Label* over = nullptr;
      // The captions are found by their text in the current language, as their names are not used
      // here.
      for (const engine::Label* label : findAll<engine::Label>(panel.get()))
        if (label->string() == caption)
          over = label;
      ASSERT_NE(over, nullptr) << language << " " << key;
      EXPECT_NEAR(worldCentre(over).x, worldCentre(box).x, 0.5f) << language << " " << key;
    }
  }
}

// Regression: each caption of the row kept to a fixed fifth of the frame, so a long one
// ("Sem bloqueio", "Kein Blocken") shrank alone to half the size of its neighbours, and the
// Arabic captions stood a word's space apart, reading as one line.
TEST_F(SettingPanelTest, TheOptionCaptionsShareOneSizeAndKeepClearOfEachOther) {
  // The keys stand in reading order, which the gap check below needs, since it measures each
  // caption against the one before.
  const char* keys[] = {"str_jump_tips", "str_track_tips", "str_anti_spoil", "str_ai_level"};
  for (const char* language : {"en", "de", "pt", "ru", "hu", "ar"}) {
    useLanguage(language);
    openPanel();
    std::vector<const engine::Label*> captions;
    for (const char* key : keys) {
      const std::string caption = QXTextManager::getInstance()->getStringByName(key);
      for (const engine::Label* label : findAll<engine::Label>(panel.get()))
        if (label->string() == caption)
          captions.push_back(label);
    }
    // A missing or repeated caption changes the count and stops the test before captions are
    // compared by position.
    ASSERT_EQ(captions.size(), 4u) << language;
    const engine::Node* inner = captions[0]->parent();
    const engine::Rect frame = worldBox(inner);
    // The first caption sets the measure for the row. At size 20, the others may differ by 1 and
    // the gaps must be at least 10.
    const float size = captions[0]->style().fontSize;
    for (std::size_t i = 0; i < captions.size(); ++i) {
      const engine::Rect box = worldBox(captions[i]);
      EXPECT_NEAR(captions[i]->style().fontSize, size, 0.05f * size) << language << " " << i;
      EXPECT_GE(box.minX(), frame.minX()) << language << " " << i;
      EXPECT_LE(box.maxX(), frame.maxX()) << language << " " << i;
      if (i == 0)
        continue;
      // In reading order, so from the right in Arabic.
      const engine::Rect before = worldBox(captions[i - 1]);
      // In Arabic the previous caption stands to the right, so the gap runs from this one's right
      // edge to that one's left edge. Overlapping captions give a negative gap and fail.
      const float gap =
          language == std::string("ar") ? before.minX() - box.maxX() : box.minX() - before.maxX();
      EXPECT_GE(gap, 0.5f * size) << language << " " << i;
    }
    panel.reset();
  }
}

// Regression: the Arabic font's tall line box shrank the pill's word to fit the pill's height.
TEST_F(SettingPanelTest, TheLevelWordKeepsItsSizeOnThePillInArabic) {
  std::vector<float> sizes;
  for (const char* language : {"en", "ar"}) {
    useLanguage(language);
    openPanel();
    auto* level = findNamedAs<engine::ToggleButton>(panel.get(), names::kLevel);
    ASSERT_NE(level, nullptr);
    const auto* word = dynamic_cast<const engine::Label*>(
        level->selectedState()->childByTag(QXButtonUtils::kLabelTag));
    ASSERT_NE(word, nullptr) << language;
    // Dividing by the language's font scale leaves the size before scaling, so that shrinking to
    // fit is what can still differ. A word of 40 at a rate of 0.8 is set at 32, and 32 / 0.8 gives
    // 40 again.
    sizes.push_back(word->style().fontSize / QXTextManager::getInstance()->getFontScaleRate());
    panel.reset();
  }
  EXPECT_NEAR(sizes[1], sizes[0], 0.01f * sizes[0]);
}

// The anti-spoiling rule is on for a first match; turning it off is stored at once, and the
// next match is played by the old rule.
TEST_F(SettingPanelTest, TheAntiSpoilingBoxIsOnAtFirstAndStoredWhenTurnedOff) {
  openPanel();
  auto* box = findNamedAs<engine::TickBox>(panel.get(), names::kCheckAntiSpoil);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isSelected());
  tap(box);
  EXPECT_FALSE(GameData::getInstance()->getAntiSpoil());
  // Reading again after a restart separates a saved value from one merely held in memory; the
  // match setup and a new panel must then both follow it.
  restartProcess();
  EXPECT_FALSE(GameData::getInstance()->getAntiSpoil());
  EXPECT_EQ(GameData::getInstance()->getMatchSetup().finishRule, FinishRule::OwnPieces);
  openPanel();
  EXPECT_FALSE(findNamedAs<engine::TickBox>(panel.get(), names::kCheckAntiSpoil)->isSelected());
}

TEST_F(SettingPanelTest, SwitchesOpenAsStored) {
  // One switch is changed and the other left at its default, so a panel that mixed up the two
  // boxes would fail.
  GameData::getInstance()->setAllowTrack(false);
  GameData::getInstance()->saveData();
  openPanel();
  EXPECT_TRUE(findNamedAs<engine::TickBox>(panel.get(), names::kCheckTips)->isSelected());
  EXPECT_FALSE(findNamedAs<engine::TickBox>(panel.get(), names::kCheckTrack)->isSelected());
}

// Regression: the buttons of the shrinking panel still worked; OK then started a match.
TEST_F(SettingPanelTest, OkOnTheClosingPanelDoesNothing) {
  openPanel();
  engine::Node* ok = findNamed(panel.get(), names::kOk);
  // Press and release are sent apart so that closing falls between them: the press meets an open
  // panel, the release a closing one.
  down(worldCentre(ok));
  panel->removePanel();
  up(worldCentre(ok));
  EXPECT_NE(dynamic_cast<MenuScene*>(scene()), nullptr);
  EXPECT_TRUE(sounds().empty());
}

TEST_F(SettingPanelTest, SeatsSitOnTheGridAndEveryCaptionOnItsButton) {
  openPanel();
  for (int i = 0; i < 6; ++i) {
    // The text is measured against the state now shown, with one unit of slack at each side.
    const engine::Rect box = worldBox(seat(i)->selectedState());
    for (const engine::Label* label : findAll<engine::Label>(seat(i)->selectedState())) {
      const engine::Rect text = worldBox(label);
      EXPECT_GE(text.minX() + 1, box.minX()) << i;
      EXPECT_LE(text.maxX() - 1, box.maxX()) << i;
    }
  }
  // Seat numbers do not follow one direction across the grid: seat 3 has a greater y than seat 0,
  // and seat 5 lies to the left of seat 1.
  EXPECT_GT(worldCentre(seat(3)).y, worldCentre(seat(0)).y);
  EXPECT_LT(worldCentre(seat(5)).x, worldCentre(seat(1)).x);
}

}  // namespace
}  // namespace screenstest
