/*
 * Runs the match scene headless in 0.02 s frames and checks what it shows, stores and asks of its
 * host. A test first sets up what the scene takes in when it is made, such as the stored match,
 * the language, the window or the factories, then starts the scene, steps it, and acts through the
 * back key, a tap or a direct handler call. Results are read from the board, the counter label,
 * the open panel, the stored match string and the recorded host calls. The caption and row order
 * tests build their panels directly, without a running scene, and measure the nodes inside. State
 * set on the singletons is shared with the scene, so the order of setup before start matters
 * throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/render/CachedNode.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/ToggleButton.h"
#include "game/match/GameOverPanel.h"
#include "game/match/PausePanel.h"
#include "game/rules/BoardState.h"
#include "game/services/QXButtonUtils.h"
#include "tests/match/MatchPositions.h"
#include "tests/matchscreen/MatchScreenFixture.h"

namespace matchscreen_test {
namespace {

TEST_F(MatchScreenTest, TheBoardRunsFromTheTimerAndTheCounterFollowsItsRound) {
  GameData::getInstance()->setInCompleteGame(kRoundFive);
  ASSERT_NE(startMatch(), nullptr);
  ASSERT_NE(board(), nullptr);
  // No frame has run yet, so the counter still has its starting text although the stored match is
  // at round 5.
  EXPECT_EQ(layer()->getStepLabel()->string(), "1");
  step(0.12f);
  // The continued match shows its stored round from the first timer step on.
  EXPECT_EQ(layer()->getStepLabel()->string(), "5");
  // Together with the 0.12 s before, this makes 0.52 s, which is past the 0.4 s the board waits
  // before it deals.
  step(0.4f);
  EXPECT_EQ(board()->getGameState(), GS_DEALING);
}

// The first move of a new match is made in round 0 of the count; the counter says round 1, and
// the count itself is left as it is.
TEST_F(MatchScreenTest, TheCounterShowsRoundOneDuringTheFirstMove) {
  ASSERT_NE(startMatch(), nullptr);
  ASSERT_NE(board(), nullptr);
  // At most 400 frames, or 8 s of match time: a board that does not get to play ends the loop and
  // fails the check below instead of hanging the test.
  for (int i = 0; i < 400 && board()->getGameState() != GS_PLAYING; ++i)
    step(0.02f);
  ASSERT_EQ(board()->getGameState(), GS_PLAYING);
  EXPECT_EQ(board()->getGameStep(), 0);
  EXPECT_EQ(layer()->getStepLabel()->string(), "1");
  EXPECT_EQ(GameLayer::shownRound(0), 1);
  EXPECT_EQ(GameLayer::shownRound(7), 7);
}

TEST_F(MatchScreenTest, WithoutABannerTheBoardSitsAtTheMiddleAndNoBannerIsAskedFor) {
  ASSERT_NE(startMatch(), nullptr);
  // 0.52 of the design height of 1334 is about 693.7, the resting height the banner test below
  // compares against.
  EXPECT_FLOAT_EQ(board()->position().y, 0.52f * 1334);
  EXPECT_EQ(host.count("setBannerAdVisible(true)"), 0);
}

TEST_F(MatchScreenTest, AnAllowedBannerIsShownAndLiftsTheBoard) {
  zelmo::desktop::HostAnswers answers;
  answers.switches[1] = true;
  zelmo::desktop::RecordingHost bannerHost(answers);
  // Takes the place of the fixture's host, and has to do so before the scene is made, or the
  // request for the banner would go to the other recorder and the count here would stay 0.
  bannerHost.install();
  ASSERT_NE(startMatch(), nullptr);
  EXPECT_EQ(bannerHost.count("setBannerAdVisible(true)"), 1);
  // The board must rise above 693.7 but not beyond 0.58 * 1334, about 773.7, so the lift is
  // bounded on both sides.
  EXPECT_GT(board()->position().y, 0.52f * 1334);
  EXPECT_LE(board()->position().y, 0.58f * 1334);
}

// One window shape: the frame in pixels and the policy that fits the 750 x 1334 design into it.
// The name becomes the suffix of the test's name.
struct ScreenCase {
  const char* name;
  engine::Size frame;
  engine::ResolutionPolicy policy;
};

class MatchBackgroundTest : public MatchScreenTest,
                            public ::testing::WithParamInterface<ScreenCase> {};

// Regression: on a tablet held wide the background kept its own width and left black bars.
TEST_P(MatchBackgroundTest, TheBackgroundCoversTheWindow) {
  engine::Stage& stage = engine::Stage::instance();
  // The window is shaped before the scene is made, so that the layer is laid out for this window
  // and not for the one the fixture started with.
  stage.setFrameSize(GetParam().frame);
  stage.setDesignResolution({750, 1334}, GetParam().policy);
  ASSERT_NE(startMatch(), nullptr);
  // The first thing drawn, in the kept backdrop that stands at the layer's origin.
  engine::Node* backdrop = layer()->children().at(0);
  // Pins the order of the children: if something else were added to the layer before the backdrop,
  // the measurement below would be taken from the wrong node.
  ASSERT_NE(dynamic_cast<engine::CachedNode*>(backdrop), nullptr);
  auto* background = dynamic_cast<engine::Sprite*>(backdrop->children().at(0));
  ASSERT_NE(background, nullptr);
  const engine::Rect box = background->boundingBox();
  const engine::Size window = stage.visibleSize();
  // Covering means reaching past or up to all four edges, so a background larger than the window
  // passes. The 0.01 takes up float rounding from the scaling.
  EXPECT_LE(box.minX(), 0.01f);
  EXPECT_LE(box.minY(), 0.01f);
  EXPECT_GE(box.maxX(), window.width - 0.01f);
  EXPECT_GE(box.maxY(), window.height - 0.01f);
}

// The design is 750 / 1334, about 0.56 wide for its height. The phone is narrower at 0.45 and the
// tablet far wider at 1.33, so the background is tried with spare room in either direction.
INSTANTIATE_TEST_SUITE_P(
    Screens, MatchBackgroundTest,
    ::testing::Values(ScreenCase{"Design", {750, 1334}, engine::ResolutionPolicy::FixedWidth},
                      ScreenCase{"TallPhone", {1080, 2400}, engine::ResolutionPolicy::FixedWidth},
                      ScreenCase{
                          "WideTablet", {2048, 1536}, engine::ResolutionPolicy::FixedHeight}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MatchScreenTest, PauseStoresTheMatchFromRoundTwoOn) {
  GameData::getInstance()->setInCompleteGame(kRoundFive);
  ASSERT_NE(startMatch(), nullptr);
  step(0.2f);
  // Empties the store after the match has been resumed from it. Otherwise the string put there at
  // the start would still be found below, and the test would pass without the pause storing a
  // thing.
  GameData::getInstance()->cleanIncompleteGame();
  pressBack();
  ASSERT_NE(dynamic_cast<PausePanel*>(openPanel()), nullptr);
  EXPECT_TRUE(board()->getIsPaused());
  // rfind with position 0 can match at the very start only, so this is a prefix test: the stored
  // string begins with its round, 5.
  EXPECT_EQ(stored().rfind("5#", 0), 0u) << stored();
  EXPECT_EQ(stored(), board()->getBoardData());
}

TEST_F(MatchScreenTest, PauseInTheFirstRoundStoresNothing) {
  ASSERT_NE(startMatch(), nullptr);
  step(1.0f);
  pressBack();
  ASSERT_NE(dynamic_cast<PausePanel*>(openPanel()), nullptr);
  // Still the first round after a second of frames, which is the condition that keeps the pause
  // from storing.
  EXPECT_EQ(board()->getGameStep(), 0);
  EXPECT_FALSE(GameData::getInstance()->isExistIncompleteGame());
}

TEST_F(MatchScreenTest, BackKeyAgainContinuesTheMatch) {
  ASSERT_NE(startMatch(), nullptr);
  step(0.2f);
  pressBack();
  ASSERT_NE(openPanel(), nullptr);
  // Taken after the frame that pressBack runs itself, so the board is already frozen at this
  // value.
  const float frozenAt = board()->getStateTime();
  step(0.5f);
  // Exact equality is meant: a paused board adds no time at all, so there is no rounding to allow
  // for.
  EXPECT_EQ(board()->getStateTime(), frozenAt);
  pressBack();
  // Going on from the pause panel frees the board with the key itself, while the panel is still
  // shrinking. That is why the panel count is checked only after another 0.2 s.
  EXPECT_FALSE(board()->getIsPaused());
  step(0.2f);
  EXPECT_EQ(panelCount(), 0);
  EXPECT_GT(board()->getStateTime(), frozenAt);
}

TEST_F(MatchScreenTest, PauseRestartDealsAgain) {
  PausePanel* pause = pauseMatchAtRoundFive();
  ASSERT_NE(pause, nullptr);
  pause->onRestart(nullptr);
  // Checked without a frame in between: the restart puts the board into dealing, back to round 0
  // and out of the pause within the call.
  EXPECT_EQ(board()->getGameState(), GS_DEALING);
  EXPECT_EQ(board()->getGameStep(), 0);
  EXPECT_FALSE(board()->getIsPaused());
  EXPECT_EQ(stored().rfind("5#", 0), 0u) << "a restart keeps what the pause stored";
  step(0.2f);
  EXPECT_EQ(layer()->getStepLabel()->string(), "1");
  EXPECT_EQ(panelCount(), 0);
}

// A paused match keeps no timer or moving action: the window's loop may sleep until a touch.
// Going on runs the board again.
TEST_F(MatchScreenTest, APausedMatchLeavesTheLoopNothingToWakeForUntilItGoesOn) {
  PausePanel* pause = pauseMatchAtRoundFive();
  ASSERT_NE(pause, nullptr);
  step(1.0f);
  engine::Stage& stage = engine::Stage::instance();
  // Infinity is the answer when nothing is due. A single timer or action left running on the
  // board, the layer or the panel would make it finite.
  EXPECT_EQ(stage.quietTime(), std::numeric_limits<double>::infinity());
  // The 1 s spent paused is longer than the whole deal wait, so a board that still counted time
  // would have started dealing by now.
  ASSERT_EQ(board()->getGameState(), GS_WAIT_DEAL);
  pressBack();
  EXPECT_FALSE(board()->getIsPaused());
  EXPECT_EQ(stage.quietTime(), 0);
  // The deal waits 0.4 s, of which 0.2 s went before the pause.
  step(0.3f);
  // 0.2 s before the pause and 0.3 s after it make 0.5 s, past the wait of 0.4 s. A wait begun
  // anew by the pause would have seen just 0.32 s, the key's frame included, and would not be
  // over.
  EXPECT_EQ(board()->getGameState(), GS_DEALING);
  EXPECT_EQ(layer()->getStepLabel()->string(), "5");
}

TEST_F(MatchScreenTest, PauseHomeLeavesForTheMenuKeepingTheMatch) {
  PausePanel* pause = pauseMatchAtRoundFive();
  ASSERT_NE(pause, nullptr);
  pause->onHome(nullptr);
  // The new scene is looked for after one frame, which gives the stage its chance to change
  // scenes.
  step(kFrame);
  EXPECT_EQ(engine::Stage::instance().runningScene()->name(), "menu");
  EXPECT_EQ(stored().rfind("5#", 0), 0u) << stored();
}

TEST_F(MatchScreenTest, HelpFreezesTheBoardUntilItCloses) {
  ASSERT_NE(startMatch(), nullptr);
  step(0.2f);
  layer()->onHelp(nullptr);
  BasePanel* help = openPanel();
  ASSERT_NE(dynamic_cast<StandInHelpPanel*>(help), nullptr);
  EXPECT_TRUE(board()->getIsPaused());
  // Closes the panel through its own back handler, with no frame run, so the next check sees the
  // board at the moment the closing begins. Unlike the pause panel, help keeps the board frozen
  // until it has gone.
  help->onKeyBackHandle();
  EXPECT_TRUE(board()->getIsPaused()) << "until the panel has shrunk away";
  step(0.2f);
  EXPECT_FALSE(board()->getIsPaused());
  EXPECT_EQ(panelCount(), 0);
}

TEST_F(MatchScreenTest, SoundSwitchTurnsTheSoundOffAndOn) {
  ASSERT_NE(startMatch(), nullptr);
  engine::ToggleButton* sound = layer()->getSoundSwitch();
  ASSERT_NE(sound, nullptr);
  // Index 0 is the picture for sound on; the next test finds index 1 when the stored switch is
  // off.
  EXPECT_EQ(sound->selectedIndex(), 0);
  // The middle of the button, taken from its own coordinates to world ones, because touches are
  // queued in world coordinates. The button stays where it is, so both taps can use the same
  // point.
  const engine::Vec2 point =
      sound->toWorld({0.5f * sound->contentSize().width, 0.5f * sound->contentSize().height});
  tap(point);
  EXPECT_FALSE(QXSoundEngine::getInstance()->isSoundEnable());
  tap(point);
  EXPECT_TRUE(QXSoundEngine::getInstance()->isSoundEnable());
}

TEST_F(MatchScreenTest, SoundSwitchShowsTheStoredSwitch) {
  // Set before the scene is made, since what is checked is the picture the button starts with.
  QXSoundEngine::getInstance()->setSoundEnable(false);
  ASSERT_NE(startMatch(), nullptr);
  EXPECT_EQ(layer()->getSoundSwitch()->selectedIndex(), 1);
}

// Two fingers on two buttons, or help held while the back key comes: one panel only.
TEST_F(MatchScreenTest, AHandlerDoesNothingWhileAPanelIsShown) {
  ASSERT_NE(startMatch(), nullptr);
  step(0.2f);
  layer()->onHelp(nullptr);
  layer()->onPause(nullptr);
  pressBack();                // goes to the help panel, which closes
  layer()->onPause(nullptr);  // the help panel is still shrinking
  layer()->onHelp(nullptr);
  // Five requests came in, and the one panel left is the help panel on its way out. Had a later
  // call got through, there would be a second one.
  EXPECT_EQ(panelCount(), 1);
  step(0.2f);
  EXPECT_EQ(panelCount(), 0);
  // An ignored pause must not leave the board frozen either, for no panel would be left to free
  // it.
  EXPECT_FALSE(board()->getIsPaused());
}

TEST_F(MatchScreenTest, BackgroundStoresTheMatchFromRoundTwoOnWithoutAPanel) {
  GameData::getInstance()->setInCompleteGame(kRoundFive);
  ASSERT_NE(startMatch(), nullptr);
  step(0.2f);
  GameData::getInstance()->cleanIncompleteGame();
  layer()->onAppBackground();
  EXPECT_EQ(stored(), board()->getBoardData());
  // Guards the comparison above, which two empty strings would also satisfy.
  EXPECT_FALSE(stored().empty());
  EXPECT_EQ(panelCount(), 0);
  EXPECT_FALSE(board()->getIsPaused());
}

TEST_F(MatchScreenTest, BackgroundInTheFirstRoundStoresNothing) {
  ASSERT_NE(startMatch(), nullptr);
  step(0.2f);
  layer()->onAppBackground();
  EXPECT_FALSE(GameData::getInstance()->isExistIncompleteGame());
  EXPECT_EQ(panelCount(), 0);
}

// Once a match is settled its stored string is cleared; pausing or leaving must not store the
// finished match again, or the menu would offer to continue it.
TEST_F(MatchScreenTest, PauseOrBackgroundAfterTheMatchIsSettledStoresNothing) {
  GameData::getInstance()->setInCompleteGame(kRoundFive);
  ASSERT_NE(startMatch(), nullptr);
  step(0.2f);
  // Settles the match directly instead of playing it out. The two ASSERT lines after it make sure
  // that the match is over and its string gone, so that a string found later can come only from
  // the handlers under test.
  board()->gameOverHandler();
  ASSERT_EQ(board()->getGameState(), GS_GAME_OVER);
  ASSERT_FALSE(GameData::getInstance()->isExistIncompleteGame());
  layer()->onAppBackground();
  EXPECT_FALSE(GameData::getInstance()->isExistIncompleteGame());
  layer()->onPause(nullptr);
  EXPECT_FALSE(GameData::getInstance()->isExistIncompleteGame());
}

TEST_F(MatchScreenTest, APauseThatCannotBeMadeLeavesTheMatchRunning) {
  ASSERT_NE(startMatch(), nullptr);
  step(0.2f);
  // Takes away a picture the pause panel cannot be made without. This is done after the match has
  // started, so that only the panel fails. The board may be frozen only once there is a panel to
  // free it again.
  engine::SpriteFrameCache::instance().removeFrame(res::frame::kDialogBg);
  pressBack();
  EXPECT_EQ(panelCount(), 0);
  EXPECT_FALSE(board()->getIsPaused());
}

TEST_F(MatchScreenTest, AHelpPanelThatCannotBeMadeLeavesTheMatchRunning) {
  // The factory is asked when help is opened and may give null. TearDown clears it, so the next
  // test does not inherit it.
  MatchLinks::setHelpPanelFactory([]() -> BasePanel* { return nullptr; });
  ASSERT_NE(startMatch(), nullptr);
  step(0.2f);
  layer()->onHelp(nullptr);
  EXPECT_EQ(panelCount(), 0);
  EXPECT_FALSE(board()->getIsPaused());
}

TEST_F(MatchScreenTest, NoMenuSceneKeepsThePausedMatchOnScreen) {
  MatchLinks::setMenuSceneFactory([]() -> engine::Scene* { return nullptr; });
  GameScene* match = startMatch();
  step(0.2f);
  pressBack();
  auto* pause = dynamic_cast<PausePanel*>(openPanel());
  ASSERT_NE(pause, nullptr);
  pause->onHome(nullptr);
  step(kFrame);
  // The same scene as before, and its pause panel with it, so the pointer taken above can still be
  // used to continue.
  EXPECT_EQ(engine::Stage::instance().runningScene(), match);
  pause->onContinue(nullptr);
  EXPECT_FALSE(board()->getIsPaused());
}

// A layer whose board cannot be made.
class BoardlessLayer : public GameLayer {
 public:
  static BoardlessLayer* create() { return engine::createAutoreleased(new BoardlessLayer()); }

 protected:
  // Reached only because the layer asks for its board after construction: a virtual call from the
  // constructor of GameLayer would run the base version and make a real board.
  GameBoard* createBoard() override { return nullptr; }
};

TEST_F(MatchScreenTest, WithoutABoardTheScreenStillPausesAndContinues) {
  // A plain scene, not a GameScene, so the fixture's layer() and board() give null here and the
  // test has to go through its own pointer. openPanel() and panelCount() work on whatever scene is
  // running.
  engine::Scene* scene = engine::Scene::create();
  BoardlessLayer* boardless = BoardlessLayer::create();
  ASSERT_NE(boardless, nullptr);
  scene->addChild(boardless);
  engine::Stage::instance().run(scene);
  EXPECT_EQ(boardless->getGameBoard(), nullptr);
  step(0.5f);
  // With no board there is no round to follow, and the counter keeps its starting text.
  EXPECT_EQ(boardless->getStepLabel()->string(), "1");
  pressBack();
  auto* pause = dynamic_cast<PausePanel*>(openPanel());
  ASSERT_NE(pause, nullptr);
  pause->onContinue(nullptr);
  step(0.2f);
  EXPECT_EQ(panelCount(), 0);
  boardless->onHelp(nullptr);
  EXPECT_EQ(panelCount(), 1);
  boardless->onAppBackground();
  EXPECT_FALSE(GameData::getInstance()->isExistIncompleteGame());
}

// Looks at the node itself and then, depth first, at everything below it, stopping at the first
// label whose whole text is equal. Whether the label is visible plays no part.
bool showsText(const engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<const engine::Label*>(node); label && label->string() == text)
    return true;
  for (engine::Node* child : node->children()) {
    if (showsText(child, text))
      return true;
  }
  return false;
}

// A human seat on its home corner behind two rows of the others' pieces, on turn in round 5.
TEST_F(MatchScreenTest, AHumanSeatWithoutAMoveIsToldThatItsTurnPasses) {
  using match_test::corner;
  // The ten pieces of seat 0: five cells with second coordinate 12, and five with 11.
  const std::vector<match_test::Cell> wall = {{8, 12}, {9, 12}, {10, 12}, {11, 12}, {12, 12},
                                              {7, 11}, {8, 11}, {9, 11},  {10, 11}, {11, 11}};
  std::vector<match_test::Cell> second = corner(1);
  // One piece of seat 1 leaves its corner to close the second row, which then runs without a gap
  // from 7 to 12.
  second[0] = {12, 11};
  const Position walled = match_test::landedPosition({{0, wall}, {1, second}, {3, corner(3)}});
  // The 2 is an index into the players taking part, not a seat number: seats 0, 1 and 3 play, so
  // the human on seat 3 is player 2. The loop below waits for the turn to leave that index.
  GameData::getInstance()->setInCompleteGame(writeBoardState(
      5, 0, 2, {PT_COMPUTER, PT_COMPUTER, PT_NONE, PT_HUMAN, PT_NONE, PT_NONE}, walled));
  ASSERT_NE(startMatch(), nullptr);
  ASSERT_EQ(board()->getPlayerList().size(), 3u);
  const std::string notice = QXTextManager::getInstance()->getStringByName("str_no_move");
  // An empty notice would match any label without text, and the search at the end would prove
  // nothing.
  ASSERT_FALSE(notice.empty());
  // Stops at the first frame on which the turn has passed, so the notice is looked for while it is
  // fresh. The limit of 500 frames is 10 s.
  for (int frame = 0; frame < 500 && board()->getCurPlayerIndex() == 2; ++frame)
    step(kFrame);
  EXPECT_NE(board()->getCurPlayerIndex(), 2);
  EXPECT_TRUE(showsText(engine::Stage::instance().runningScene(), notice));
}

struct HeaderCase {
  const char* language;
  bool mirrored;
};

class MatchHeaderTest : public MatchScreenTest, public ::testing::WithParamInterface<HeaderCase> {};

// Finds the title by its translated text among the layer's direct children, so the language has to
// be the one the layer was made with. Gives null when no label matches.
engine::Label* roundTitle(GameLayer* gameLayer) {
  const std::string text = QXTextManager::getInstance()->getStringByName("str_step");
  for (engine::Node* child : gameLayer->children()) {
    auto* label = dynamic_cast<engine::Label*>(child);
    if (label != nullptr && label->string() == text)
      return label;
  }
  return nullptr;
}

// Arabic reads from the right: the title, then the number ("الجولة 12").
TEST_P(MatchHeaderTest, TitleStandsBeforeTheNumberInReadingOrder) {
  useLanguage(GetParam().language);
  GameData::getInstance()->setInCompleteGame(kRoundFive);
  ASSERT_NE(startMatch(), nullptr);
  // Six frames, enough for the counter to take the stored round, so that the box measured is that
  // of the number finally shown.
  step(0.12f);
  engine::Label* title = roundTitle(layer());
  engine::Label* value = layer()->getStepLabel();
  ASSERT_NE(title, nullptr);
  ASSERT_NE(value, nullptr);
  const engine::Rect titleBox = title->boundingBox();
  const engine::Rect valueBox = value->boundingBox();
  // The title and the number must lie on different sides of this line, which is stricter than not
  // overlapping.
  const float middle = 0.5f * engine::Stage::instance().visibleSize().width;
  EXPECT_GT(titleBox.size.width, 0);
  if (GetParam().mirrored) {
    EXPECT_GE(titleBox.minX(), valueBox.maxX());
    EXPECT_GT(titleBox.minX(), middle);
    EXPECT_LT(valueBox.maxX(), middle);
  } else {
    EXPECT_LE(titleBox.maxX(), valueBox.minX());
    EXPECT_LT(titleBox.maxX(), middle);
    EXPECT_GT(valueBox.minX(), middle);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchHeaderTest,
                         ::testing::Values(HeaderCase{"ar", true}, HeaderCase{"en", false},
                                           HeaderCase{"ja", false}, HeaderCase{"ru", false}),
                         [](const auto& param) { return std::string(param.param.language); });

}  // namespace
}  // namespace matchscreen_test

namespace matchscreen_test {
namespace {

class PauseCaptionTest : public MatchScreenTest,
                         public ::testing::WithParamInterface<const char*> {};

// World box of a node's content.
engine::Rect worldBox(const engine::Node* node) {
  const engine::Size size = node->contentSize();
  const engine::Vec2 low = node->toWorld({0, 0});
  const engine::Vec2 high = node->toWorld({size.width, size.height});
  // Both corners go through the node's parents, so their scaling is counted. The box is right for
  // nodes that are neither turned nor flipped; otherwise the second corner need not be the upper
  // right one.
  return {low, {high.x - low.x, high.y - low.y}};
}

// Adds the tagged labels below the node in tree order, leaving out the node itself. The tag alone
// is not enough, the node must also be a label, and the search goes on below a caption as well.
void collectCaptions(const engine::Node* node, std::vector<const engine::Label*>& captions) {
  for (engine::Node* child : node->children()) {
    if (child->tag() == QXButtonUtils::kLabelTag) {
      if (auto* label = dynamic_cast<const engine::Label*>(child))
        captions.push_back(label);
    }
    collectCaptions(child, captions);
  }
}

// Regression: long captions ("Продолжить") shrank to the width of their button and became
// hard to read; they may use the gap between the buttons, never reaching the next caption.
// Regression: "Recommencer" still shrank to three quarters of its neighbours' size; the row
// now spreads by its captions and they keep one size.
TEST_P(PauseCaptionTest, CaptionsStayReadableAndApart) {
  useLanguage(GetParam());
  PausePanel* panel = PausePanel::create();
  ASSERT_NE(panel, nullptr);
  std::vector<const engine::Label*> captions;
  collectCaptions(panel, captions);
  ASSERT_EQ(captions.size(), 3u);
  // From the left, whichever way the row reads.
  std::sort(captions.begin(), captions.end(), [](const engine::Label* a, const engine::Label* b) {
    return worldBox(a).minX() < worldBox(b).minX();
  });
  // Fonts are scaled by language, so the smallest readable size is scaled too: at a rate of 0.9
  // the limit would be 21.6 instead of 24.
  const float scale = QXTextManager::getInstance()->getFontScaleRate();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    SCOPED_TRACE(captions[i]->string());
    EXPECT_GE(captions[i]->style().fontSize, 24 * scale);
    // One size means within 5 % of the leftmost caption: with 30 there, the others may have 28.5
    // to 31.5.
    EXPECT_NEAR(captions[i]->style().fontSize, captions[0]->style().fontSize,
                0.05f * captions[0]->style().fontSize);
    if (i > 0) {
      // Comparing neighbours is enough because the captions are sorted from the left. The test is
      // strict, so captions that just touch fail.
      EXPECT_LT(worldBox(captions[i - 1]).maxX(), worldBox(captions[i]).minX());
    }
  }
}

struct RowOrderCase {
  const char* language;
  bool mirrored;
};

class PanelRowOrderTest : public MatchScreenTest,
                          public ::testing::WithParamInterface<RowOrderCase> {};

// The buttons' centres from the left.
std::vector<float> buttonCentres(const std::vector<engine::MenuButton*>& buttons) {
  // World coordinates make buttons under different parents comparable. Only x is kept, so the
  // height passed in does not matter.
  std::vector<float> centres;
  for (const engine::MenuButton* button : buttons)
    centres.push_back(button->toWorld({0.5f * button->contentSize().width, 0}).x);
  return centres;
}

// Compares each button with the one added before it: mirrored centres of 500, 300 and 100 pass.
// With fewer than two buttons nothing is compared, which is why the callers first assert how many
// there are.
void expectReadingOrder(const std::vector<engine::MenuButton*>& buttons, bool mirrored) {
  const std::vector<float> centres = buttonCentres(buttons);
  for (std::size_t i = 1; i < centres.size(); ++i) {
    if (mirrored) {
      EXPECT_LT(centres[i], centres[i - 1]) << "button " << i;
    } else {
      EXPECT_GT(centres[i], centres[i - 1]) << "button " << i;
    }
  }
}

// The buttons of a panel's menu, in the order they were added.
std::vector<engine::MenuButton*> menuButtons(const engine::Node* node) {
  std::vector<engine::MenuButton*> buttons;
  for (engine::Node* child : node->children()) {
    if (auto* button = dynamic_cast<engine::MenuButton*>(child))
      buttons.push_back(button);
    // The check is on the node being searched, not on the child: inside a menu the buttons are
    // taken but not entered, while elsewhere the search goes on downwards.
    if (dynamic_cast<const engine::ButtonMenu*>(node) == nullptr) {
      const std::vector<engine::MenuButton*> below = menuButtons(child);
      buttons.insert(buttons.end(), below.begin(), below.end());
    }
  }
  return buttons;
}

// Regression: in Arabic the pause panel's continue, restart and home, and the result panel's
// restart and home, kept their left-to-right order.
TEST_P(PanelRowOrderTest, PauseAndResultButtonsRunInReadingOrder) {
  useLanguage(GetParam().language);
  // The fixture loads the common sheet only; the result panel also takes pictures from this one.
  engine::SpriteFrameCache::instance().addSheet(res::sheet::kZelmo);
  engine::Handle<PausePanel> pause(PausePanel::create());
  ASSERT_NE(pause.get(), nullptr);
  const std::vector<engine::MenuButton*> pauseButtons = menuButtons(pause.get());
  ASSERT_EQ(pauseButtons.size(), 3u);
  expectReadingOrder(pauseButtons, GetParam().mirrored);
  engine::Handle<GameOverPanel> result(GameOverPanel::create());
  ASSERT_NE(result.get(), nullptr);
  const std::vector<engine::MenuButton*> resultButtons = menuButtons(result.get());
  ASSERT_EQ(resultButtons.size(), 2u);
  expectReadingOrder(resultButtons, GetParam().mirrored);
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelRowOrderTest,
                         ::testing::Values(RowOrderCase{"ar", true}, RowOrderCase{"en", false},
                                           RowOrderCase{"ja", false}),
                         [](const auto& param) { return std::string(param.param.language); });

// The language code doubles as the test's name, so it has to be unique in the list and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Languages, PauseCaptionTest,
                         ::testing::Values("en", "zh", "fr", "it", "de", "es", "ru", "ko", "ja",
                                           "hu", "pt", "ar", "tr", "uk", "ro"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace matchscreen_test
