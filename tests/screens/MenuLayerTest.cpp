/*
 * Drives the main menu on a headless stage and checks its layout, its buttons, the back key and
 * what becomes of a stored match. A test first sets the host, language, frame size or stored data,
 * then runs a MenuScene through openMenu, sends taps or back presses, lets frames pass, and reads
 * the outcome from the scene tree, the recording host, the recorded sounds or GameData. That order
 * matters, because openMenu clears the recorded sounds and the menu is checked against what was
 * set before it. Tests that loop over several set-ups reset the stage at the end of a pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Stage.h"
#include "engine/platform/ArrivingFiles.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/ToggleButton.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/match/GameLayer.h"
#include "game/match/GameScene.h"
#include "game/screens/ConfirmPanel.h"
#include "game/screens/HelpPanel.h"
#include "game/screens/MenuLayer.h"
#include "game/screens/MenuScene.h"
#include "game/screens/ScreenNames.h"
#include "game/screens/SettingPanel.h"
#include "game/services/MessageToast.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/QXTextManager.h"
#include "game/services/ResourceNames.h"
#include "tests/screens/ScreenFixture.h"

namespace screenstest {
namespace {

using engine::Stage;
namespace names = screen_names;

// Round 2 of a match of two computer seats.
constexpr const char* kStoredMatch =
    "2#0#0#0-1-165-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#";

class MenuLayerTest : public ScreenTest {
 protected:
  // Sounds are cleared last, so a later sounds() holds only what the test itself caused. It
  // returns void because ASSERT_NE needs that; a failed assertion leaves this helper, not the
  // calling test.
  void openMenu() {
    Stage::instance().run(MenuScene::create());
    ASSERT_NE(scene(), nullptr);
    clearSounds();
  }
  engine::Node* named(const char* name) const { return findNamed(scene(), name); }
  // The order is that of the child list, not of positions on the screen. The row must exist, as
  // the result of named() is used without a null check.
  std::vector<std::string> bottomRow() const {
    std::vector<std::string> row;
    for (engine::Node* button : named(names::kBottomRow)->children())
      row.push_back(button->name());
    return row;
  }
  // Looks at direct children of the scene only. A panel that is closing still counts while it is a
  // child, so tests let time pass before they expect an empty list.
  template <class T>
  std::vector<T*> panels() const {
    std::vector<T*> found;
    for (engine::Node* child : scene()->children())
      if (auto* panel = dynamic_cast<T*>(child))
        found.push_back(panel);
    return found;
  }
  void storeMatch() { GameData::getInstance()->setInCompleteGame(kStoredMatch); }
  static std::string text(const char* key) {
    return QXTextManager::getInstance()->getStringByName(key);
  }
};

TEST_F(MenuLayerTest, WithoutHostButtonsTheRowHoldsSoundHelpAndRecordsWithFourEqualGaps) {
  openMenu();
  ASSERT_EQ(bottomRow(), (std::vector<std::string>{names::kSound, names::kHelp, names::kRecords}));
  const engine::Rect sound = worldBox(named(names::kSound));
  const engine::Rect help = worldBox(named(names::kHelp));
  const engine::Rect records = worldBox(named(names::kRecords));
  const float width = Stage::instance().visibleSize().width;
  // The left margin serves as the measure for the two inner gaps and the right margin. With
  // buttons 150 wide, say, the 750 points leave 300 to share, so each of the four gaps would be
  // 75.
  EXPECT_NEAR(sound.minX(), help.minX() - sound.maxX(), 0.5f);
  EXPECT_NEAR(sound.minX(), records.minX() - help.maxX(), 0.5f);
  EXPECT_NEAR(width - records.maxX(), sound.minX(), 0.5f);
  // Lifted from 0.8 of a button's height until the captions keep clear of the lower edge.
  EXPECT_GT(worldCentre(named(names::kSound)).y, 0.8f * sound.size.height);
  // Starts far above any real position, so the first shown caption replaces it; with no caption
  // shown the check below fails instead of passing by accident.
  float lowest = 1e9f;
  for (engine::Label* label : findAll<engine::Label>(named(names::kBottomRow)))
    if (scenario::isShown(label))
      lowest = std::min(lowest, worldBox(label).minY());
  EXPECT_NEAR(lowest, MenuLayer::kEdgeClearanceRate * Stage::instance().visibleSize().height, 0.5f);
}

TEST_F(MenuLayerTest, WithEveryHostButtonTheRowHoldsSixInOrder) {
  useHost(hostWithSwitches(true));
  openMenu();
  EXPECT_EQ(bottomRow(), (std::vector<std::string>{names::kSound, names::kRate, names::kHelp,
                                                   names::kRecords, names::kAbout, names::kMore}));
}

// Regression: on tablets the picture kept its natural width and left bars at the sides.
TEST_F(MenuLayerTest, BackgroundCoversTallAndWideScreens) {
  // Pairs of frame size in pixels and expected picture scale. A frame narrower than 750:1334 keeps
  // the width of 750 and gains height: 1080 x 2400 gives a height of about 1667, hence a scale of
  // about 1.25. A wider one keeps the height of 1334 and gains width: 2048 x 1536 gives about
  // 1779, hence about 2.37.
  const std::pair<engine::Size, float> cases[] = {
      {{750, 1334}, 1.0f},
      {{1080, 2400}, (2400.0f * 750 / 1080) / 1334},
      {{2048, 1536}, (2048.0f * 1334 / 1536) / 750},
      {{1536, 2048}, (1536.0f * 1334 / 2048) / 750},
  };
  for (const auto& [frame, scale] : cases) {
    useFrame(frame);
    openMenu();
    // Takes the first sprite found in the scene for the background, so a sprite placed ahead of it
    // in the tree would be measured instead.
    const engine::Sprite* background = findFirst<engine::Sprite>(scene());
    ASSERT_NE(background, nullptr);
    EXPECT_NEAR(background->scale(), scale, 1e-3f) << frame.width << "x" << frame.height;
    const engine::Size window = Stage::instance().visibleSize();
    EXPECT_NEAR(worldCentre(background).x, 0.5f * window.width, 0.5f);
    EXPECT_NEAR(worldCentre(background).y, 0.5f * window.height, 0.5f);
    Stage::instance().reset();
  }
}

// The title is drawn apart from the picture: where the picture grows to cover a wide window it
// would be cut off. It sits where it sat on the picture fitted to the window's height, whole.
TEST_F(MenuLayerTest, TitleStaysWholeInsideTheWindowOnEveryScreen) {
  for (const engine::Size frame : {engine::Size{750, 1334}, engine::Size{1080, 2400},
                                   engine::Size{2048, 1536}, engine::Size{1536, 2048}}) {
    useFrame(frame);
    openMenu();
    // The title is recognised by its sprite frame, compared by pointer with the one in the cache,
    // so the test needs no node name for it.
    const engine::SpriteFrame* titleFrame =
        engine::SpriteFrameCache::instance().find(res::frame::kMenuTitle);
    ASSERT_NE(titleFrame, nullptr);
    const engine::Sprite* title = nullptr;
    for (engine::Sprite* sprite : findAll<engine::Sprite>(scene()))
      if (sprite->spriteFrame() == titleFrame)
        title = sprite;
    ASSERT_NE(title, nullptr) << frame.width << "x" << frame.height;
    const engine::Size window = Stage::instance().visibleSize();
    EXPECT_TRUE(scenario::contains({{0, 0}, window}, worldBox(title)))
        << frame.width << "x" << frame.height;
    EXPECT_NEAR(worldCentre(title).x, 0.5f * window.width, 0.5f);
    EXPECT_NEAR(worldCentre(title).y, MenuLayer::kTitleHeightRate * window.height, 0.5f);
    // Follows the window's height alone: 1 on both tablet frames, where the height stays 1334, and
    // about 1.25 at 1080 x 2400. The background grows with the width there, the title does not.
    EXPECT_NEAR(title->scale(), window.height / 1334, 1e-3f);
    Stage::instance().reset();
  }
}

TEST_F(MenuLayerTest, CaptionsOfNeighbouringButtonsKeepApartInEveryLanguage) {
  // All host buttons are switched on to get the fullest row, where captions have the least room.
  useHost(hostWithSwitches(true));
  for (const char* language : {"en", "ja", "ar", "ro", "ru", "fr"}) {
    useLanguage(language);
    openMenu();
    std::vector<engine::Rect> captions;
    // Collects only captions that are really shown, since a button may hold labels that are not.
    // The count of six below makes sure that no button is left without one and none shows two at
    // once.
    for (engine::Node* button : named(names::kBottomRow)->children()) {
      for (engine::Label* label : findAll<engine::Label>(button))
        if (label->isVisible() && scenario::isShown(label))
          captions.push_back(worldBox(label));
    }
    ASSERT_EQ(captions.size(), 6u) << language;
    // Right to left the row runs from the right.
    std::sort(captions.begin(), captions.end(),
              [](const engine::Rect& a, const engine::Rect& b) { return a.minX() < b.minX(); });
    // After sorting, neighbours in the list are neighbours on the screen, so comparing adjacent
    // pairs is enough. A negative difference would mean overlapping captions; at least 10 points
    // must stay free.
    for (std::size_t i = 1; i < captions.size(); ++i)
      EXPECT_GE(captions[i].minX() - captions[i - 1].maxX(), 10.0f) << language << " " << i;
    EXPECT_GE(captions.front().minX(), 0.0f) << language;
    EXPECT_LE(captions.back().maxX(), Stage::instance().visibleSize().width) << language;
    Stage::instance().reset();
  }
}

TEST_F(MenuLayerTest, PlayButtonSitsAboveTheMiddle) {
  openMenu();
  const engine::Vec2 play = worldCentre(named(names::kPlay));
  EXPECT_NEAR(play.x, 375, 0.5f);
  // 0.56 of 1334 is about 747, some 80 points above the middle at 667; y grows upwards.
  EXPECT_NEAR(play.y, 0.56f * 1334, 0.5f);
}

TEST_F(MenuLayerTest, SoundToggleShowsTheStoredSwitchAndChangesIt) {
  // Switched off before the menu is made, so the toggle has to pick up the stored state. Index 1
  // stands for off and index 0 for on.
  QXSoundEngine::getInstance()->setSoundEnable(false);
  openMenu();
  auto* sound = dynamic_cast<engine::ToggleButton*>(named(names::kSound));
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->selectedIndex(), 1);
  tap(sound);
  EXPECT_EQ(sound->selectedIndex(), 0);
  EXPECT_TRUE(QXSoundEngine::getInstance()->isSoundEnable());
  tap(sound);
  EXPECT_FALSE(QXSoundEngine::getInstance()->isSoundEnable());
}

TEST_F(MenuLayerTest, HostButtonsClickAndAskTheHost) {
  useHost(hostWithSwitches(true));
  openMenu();
  for (const auto& [button, call] :
       {std::pair{names::kRate, "rateGame"}, std::pair{names::kAbout, "showAbout"},
        std::pair{names::kMore, "showMoreGame"}}) {
    // Calls and sounds of the previous button are dropped, so the exact counts below belong to
    // this tap alone.
    host->clearCalls();
    clearSounds();
    tap(named(button));
    EXPECT_EQ(host->count(call), 1) << button;
    EXPECT_EQ(sounds(), (std::vector<std::string>{res::sound::kButton})) << button;
  }
}

TEST_F(MenuLayerTest, BackKeyWithoutPanelAsksTheHostForItsExitDialogSilently) {
  openMenu();
  back();
  EXPECT_EQ(host->count("showExitView"), 1);
  EXPECT_TRUE(sounds().empty());
}

TEST_F(MenuLayerTest, PlayWithoutStoredMatchOpensTheSetup) {
  openMenu();
  tap(named(names::kPlay));
  EXPECT_EQ(panels<SettingPanel>().size(), 1u);
  EXPECT_TRUE(panels<ConfirmPanel>().empty());
  EXPECT_EQ(sounds(), (std::vector<std::string>{res::sound::kButton}));
}

// The browser brings the sheets of the panels and the match after the menu's first frame: a
// button waits for them, says it is loading, and opens what was last asked once they are there.
TEST_F(MenuLayerTest, ButtonsWaitForFilesOnTheirWayAndOpenTheLastAskedOnceTheyArrive) {
  const std::vector<std::string> coming{res::sheet::kSettingImage, res::image::kPanelBg};
  // The files are announced as coming before the menu opens, so both taps below find them still on
  // their way.
  engine::ArrivingFiles::expect(coming);
  openMenu();
  // Help is asked for first and play second, so only the setup may open later. Both taps click,
  // yet only one loading message may appear.
  tap(named(names::kHelp));
  tap(named(names::kPlay));
  frames(3);
  EXPECT_TRUE(panels<HelpPanel>().empty());
  EXPECT_TRUE(panels<SettingPanel>().empty());
  const std::vector<MessageToast*> toasts = findAll<MessageToast>(scene());
  ASSERT_EQ(toasts.size(), 1u) << "told once";
  const std::vector<engine::Label*> told = findAll<engine::Label>(toasts[0]);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0]->string(), text("page_loading"));
  EXPECT_EQ(sounds(), (std::vector<std::string>{res::sound::kButton, res::sound::kButton}));
  engine::ArrivingFiles::arrived(coming);
  frames(2);
  EXPECT_EQ(panels<SettingPanel>().size(), 1u);
  EXPECT_TRUE(panels<HelpPanel>().empty());
  // A further second of frames would reveal a request that was kept after being served and opened
  // a second setup.
  seconds(1);
  EXPECT_EQ(panels<SettingPanel>().size(), 1u) << "opened once";
}

TEST_F(MenuLayerTest, PlayWithStoredMatchAsksToContinueIt) {
  storeMatch();
  openMenu();
  tap(named(names::kPlay));
  ASSERT_EQ(panels<ConfirmPanel>().size(), 1u);
  EXPECT_EQ(panels<ConfirmPanel>()[0]->getMessageLabel()->string(), text("str_continue_game"));
  EXPECT_TRUE(panels<SettingPanel>().empty());
}

TEST_F(MenuLayerTest, ContinuingTheStoredMatchStartsTheMatch) {
  storeMatch();
  openMenu();
  tap(named(names::kPlay));
  seconds(0.2);
  tap(findNamed(panels<ConfirmPanel>()[0], names::kConfirm));
  auto* match = dynamic_cast<GameScene*>(scene());
  ASSERT_NE(match, nullptr);
  frames(2);
  // Step 2 is the number kStoredMatch begins with; a match started afresh would report 0.
  EXPECT_EQ(match->getGameLayer()->getGameBoard()->getGameStep(), 2);
  // Continuing does not use up the stored match: it can still be continued afterwards.
  EXPECT_TRUE(GameData::getInstance()->isExistIncompleteGame());
}

// Regression: a stored string that the board cannot read was offered for continuing, and
// continuing it started a new match.
TEST_F(MenuLayerTest, AStoredMatchThatCannotBeReadIsDroppedAndTheSetupOpens) {
  // One string without any structure, one that ends after the three leading numbers, and one with
  // a single dash-separated group where kStoredMatch has two.
  for (const char* stored : {"garbage", "2#0#0#", "2#0#0#0-1-1-2-3-4-5-6-7-8-9-10#"}) {
    GameData::getInstance()->setInCompleteGame(stored);
    openMenu();
    tap(named(names::kPlay));
    EXPECT_TRUE(panels<ConfirmPanel>().empty()) << stored;
    EXPECT_EQ(panels<SettingPanel>().size(), 1u) << stored;
    EXPECT_FALSE(GameData::getInstance()->isExistIncompleteGame()) << stored;
    Stage::instance().reset();
  }
}

// "New game" opens the setup; the stored match goes only when the new one starts, so closing
// the setup with its close button leaves it to be continued.
TEST_F(MenuLayerTest, ANewMatchOverTheStoredOneDiscardsItOnlyWhenItStarts) {
  storeMatch();
  const std::string stored = GameData::getInstance()->getInCompleteGame();
  openMenu();
  tap(named(names::kPlay));
  seconds(0.2);
  // The cancel button of the question is the "New game" answer. It must open the setup without
  // touching the stored string.
  tap(findNamed(panels<ConfirmPanel>()[0], names::kCancel));
  EXPECT_EQ(GameData::getInstance()->getInCompleteGame(), stored);
  ASSERT_EQ(panels<SettingPanel>().size(), 1u);
  seconds(0.2);
  EXPECT_TRUE(panels<ConfirmPanel>().empty());
  tap(findNamed(panels<SettingPanel>()[0], names::kClose));
  seconds(0.5);
  EXPECT_TRUE(panels<SettingPanel>().empty());
  EXPECT_EQ(GameData::getInstance()->getInCompleteGame(), stored);
  // Drops the data in memory, so the comparison below reads what really reached the store and not
  // a value that GameData still held.
  restartProcess();
  EXPECT_EQ(GameData::getInstance()->getInCompleteGame(), stored) << "as stored";

  openMenu();
  tap(named(names::kPlay));
  ASSERT_EQ(panels<ConfirmPanel>().size(), 1u) << "the question again";
  seconds(0.2);
  tap(findNamed(panels<ConfirmPanel>()[0], names::kCancel));
  seconds(0.2);
  // Confirming the setup is the point where the new match starts and the stored one has to go.
  tap(findNamed(panels<SettingPanel>()[0], names::kOk));
  auto* match = dynamic_cast<GameScene*>(scene());
  ASSERT_NE(match, nullptr);
  EXPECT_FALSE(GameData::getInstance()->isExistIncompleteGame());
  frames(2);
  EXPECT_EQ(match->getGameLayer()->getGameBoard()->getGameStep(), 0) << "a new match";
}

// Regression: the back key on the continue question discarded the stored match.
TEST_F(MenuLayerTest, BackKeyOnTheContinueQuestionKeepsTheStoredMatch) {
  storeMatch();
  const std::string stored = GameData::getInstance()->getInCompleteGame();
  openMenu();
  tap(named(names::kPlay));
  // Pressed right after the tap, without the wait other tests put in between, so the key must
  // already work on a question that has only just opened.
  back();
  seconds(0.5);
  EXPECT_EQ(GameData::getInstance()->getInCompleteGame(), stored);
  EXPECT_TRUE(panels<ConfirmPanel>().empty());
  EXPECT_TRUE(panels<SettingPanel>().empty());
  // The question takes the back press for itself; were it passed on to the menu, the host would be
  // asked for its exit dialog.
  EXPECT_EQ(host->count("showExitView"), 0);
}

// Regression: a back press on the shrinking continue question opened a second setup.
TEST_F(MenuLayerTest, BackKeyAfterNewGameOnTheShrinkingQuestionClosesTheSetup) {
  storeMatch();
  openMenu();
  tap(named(names::kPlay));
  seconds(0.2);
  tap(findNamed(panels<ConfirmPanel>()[0], names::kCancel));
  // No time is let pass after the tap, so the old question is still shrinking while the setup is
  // already open. The key has to reach the setup and not the question.
  back();
  seconds(0.5);
  EXPECT_TRUE(panels<SettingPanel>().empty());
  EXPECT_TRUE(panels<ConfirmPanel>().empty());
  EXPECT_TRUE(GameData::getInstance()->isExistIncompleteGame()) << "no new match started";
}

TEST_F(MenuLayerTest, HelpOpensTheRulesAndTheBackKeyClosesThem) {
  openMenu();
  tap(named(names::kHelp));
  EXPECT_EQ(panels<HelpPanel>().size(), 1u);
  back();
  seconds(0.2);
  EXPECT_TRUE(panels<HelpPanel>().empty());
  EXPECT_EQ(host->count("showExitView"), 0);
}

// Regression: two fingers on the play and the help button opened two panels.
TEST_F(MenuLayerTest, TwoFingersOnTwoButtonMenusOpenOnePanel) {
  openMenu();
  const engine::Vec2 play = worldCentre(named(names::kPlay));
  const engine::Vec2 help = worldCentre(named(names::kHelp));
  // Both touches begin in one frame and end in one frame, with different ids, so neither button
  // can open its panel before the other is pressed.
  Stage::instance().queueTouch(engine::TouchPhase::Began, 1, play);
  Stage::instance().queueTouch(engine::TouchPhase::Began, 2, help);
  frames(1);
  Stage::instance().queueTouch(engine::TouchPhase::Ended, 1, play);
  Stage::instance().queueTouch(engine::TouchPhase::Ended, 2, help);
  frames(1);
  // Adding the two counts leaves open which button wins; it matters only that exactly one does,
  // and that one click is heard.
  EXPECT_EQ(panels<SettingPanel>().size() + panels<HelpPanel>().size(), 1u);
  EXPECT_EQ(sounds(), (std::vector<std::string>{res::sound::kButton}));
}

TEST_F(MenuLayerTest, TouchesBesideAPanelDoNotReachTheMenu) {
  openMenu();
  tap(named(names::kHelp));
  seconds(0.2);
  // The tap lands on the sound toggle under the open help panel. Sound is expected to be on from
  // the start, so a touch that got through would turn it off.
  tap(named(names::kSound));
  EXPECT_TRUE(QXSoundEngine::getInstance()->isSoundEnable());
}

TEST_F(MenuLayerTest, BannerIsHiddenOnTheMenuWhenTheHostAllowsOne) {
  zelmo::desktop::HostAnswers answers = hostWithSwitches(false);
  // The answers are changed before useHost hands them over, and the menu opens after that. Exactly
  // one hiding call is expected.
  answers.switches[1] = true;
  useHost(answers);
  openMenu();
  EXPECT_EQ(host->count("setBannerAdVisible(false)"), 1);
}

}  // namespace
}  // namespace screenstest
