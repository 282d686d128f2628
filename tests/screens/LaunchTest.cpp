/*
 * Launches the whole application against a prepared host and checks what appears first, how the
 * splash looks and when it ends, and what going to the background does to sounds, time and the
 * screen layer. launchWithSplash() sets the host's answers, creates the application and finishes
 * its launch; tests then advance the stage by frames or seconds. Two tests call static functions
 * directly and need no launch, and one runs the splash scene without the application.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "game/screens/AppDelegate.h"
#include "game/screens/GameEntry.h"
#include "game/screens/MenuScene.h"
#include "game/screens/SplashScene.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/ResourceNames.h"
#include "tests/screens/FrameworkSupport.h"
#include "tests/screens/ScreenFixture.h"

namespace screenstest {
namespace {

using engine::Stage;

class LaunchTest : public ScreenTest {
 protected:
  // Kept as a member so that the application lives on after launchWithSplash() returns and tests
  // can send it to the background.
  std::unique_ptr<engine::Application> app;

  void launchWithSplash(bool splash, std::string ageText = "") {
    // Starts with the switches off and then sets the first one, which decides whether the splash
    // is shown.
    zelmo::desktop::HostAnswers answers = hostWithSwitches(false);
    answers.switches[0] = splash;
    answers.ageText = std::move(ageText);
    // The host's answers must be in place before the application is created and launched, since
    // the launch acts on them.
    useHost(answers);
    app = createGameApplication();
    ASSERT_TRUE(app->onLaunchFinished());
  }
  std::vector<std::string> labelTexts() const {
    std::vector<std::string> texts;
    for (const engine::Label* label : findAll<engine::Label>(scene()))
      texts.push_back(label->string());
    return texts;
  }
};

TEST_F(LaunchTest, SetsTheFrameIntervalAndDesignSize) {
  launchWithSplash(false);
  // 0.02 s between frames, which is 50 frames a second.
  EXPECT_DOUBLE_EQ(Stage::instance().frameInterval(), 0.02);
  EXPECT_EQ(Stage::instance().visibleSize(), (engine::Size{750, 1334}));
  EXPECT_FALSE(Stage::instance().showsStats());
}

struct PolicyCase {
  engine::Size frame;
  engine::ResolutionPolicy policy;
};

TEST(LaunchPolicy, FixedHeightOnlyOnFramesRelativelyWiderThanTheDesign) {
  const PolicyCase cases[] = {
      {{750, 1334}, engine::ResolutionPolicy::FixedWidth},
      {{1080, 2400}, engine::ResolutionPolicy::FixedWidth},
      {{1500, 2668}, engine::ResolutionPolicy::FixedWidth},
      {{1080, 1920}, engine::ResolutionPolicy::FixedHeight},
      {{2048, 1536}, engine::ResolutionPolicy::FixedHeight},
      {{0, 0}, engine::ResolutionPolicy::FixedWidth},
  };
  for (const PolicyCase& policy : cases)
    EXPECT_EQ(AppDelegate::policyFor(policy.frame), policy.policy)
        << policy.frame.width << "x" << policy.frame.height;
}

TEST_F(LaunchTest, WithoutTheSplashSwitchTheMenuComesFirstWithItsMusic) {
  launchWithSplash(false);
  EXPECT_NE(dynamic_cast<MenuScene*>(scene()), nullptr);
  EXPECT_EQ(sounds(), (std::vector<std::string>{res::sound::kBgm}));
}

TEST_F(LaunchTest, SplashShowsThreeAndAHalfSecondsInSilenceThenTheMenu) {
  launchWithSplash(true);
  ASSERT_NE(dynamic_cast<SplashScene*>(scene()), nullptr);
  // Stops two frames short of the end. back() uses up one of them, which shows that the key does
  // not cut the splash short, and the last one brings the menu.
  seconds(3.5 - 2 * kFrame);
  EXPECT_NE(dynamic_cast<SplashScene*>(scene()), nullptr);
  EXPECT_TRUE(sounds().empty());
  back();
  EXPECT_NE(dynamic_cast<SplashScene*>(scene()), nullptr);
  frames(1);
  EXPECT_NE(dynamic_cast<MenuScene*>(scene()), nullptr);
  EXPECT_EQ(sounds(), (std::vector<std::string>{res::sound::kBgm}));
}

TEST_F(LaunchTest, SplashShowsTheBadgeAndTheAdvisory) {
  launchWithSplash(true, "12+");
  const std::vector<std::string> texts = labelTexts();
  for (const char* expected : {"12+", "CADPA", "适龄提示", "健康游戏忠告"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

// Regression: on a Japanese device the advisory was drawn with Japanese glyph forms.
TEST_F(LaunchTest, SplashMarksItsChineseTextsAsChineseInEveryLanguage) {
  for (const char* language : {"ja", "en", "zh", "ko"}) {
    useLanguage(language);
    launchWithSplash(true);
    int chinese = 0;
    for (const engine::Label* label : findAll<engine::Label>(scene())) {
      const std::string& text = label->string();
      // rfind with position 0 matches only at the start of the text, so the long advisory is
      // recognised by its opening words.
      if (text == "适龄提示" || text == "健康游戏忠告" || text.rfind("抵制不良游戏", 0) == 0) {
        EXPECT_EQ(label->style().language, "zh") << language << ": " << text;
        ++chinese;
      }
    }
    // Counting guards the check above: a label that was missing or had another text would
    // otherwise go unnoticed.
    EXPECT_EQ(chinese, 3) << language;
    // The application goes before the stage is reset, and the next language then gets a launch of
    // its own.
    app.reset();
    Stage::instance().reset();
  }
}

// Regression: on a tablet held wide the advisory's sizes followed the wide window's width and
// its title ran into the advisory.
TEST_F(LaunchTest, SplashTitleStaysAboveTheAdvisoryOnEveryScreen) {
  for (const engine::Size frame : {engine::Size{750, 1334}, engine::Size{1080, 2400},
                                   engine::Size{1536, 2048}, engine::Size{2048, 1536}}) {
    // The frame is set before the splash is created, because the scene is laid out for the window
    // it finds.
    useFrame(frame);
    Stage::instance().run(SplashScene::create());
    ASSERT_NE(dynamic_cast<SplashScene*>(scene()), nullptr);
    const engine::Label* title = nullptr;
    const engine::Label* advisory = nullptr;
    for (const engine::Label* label : findAll<engine::Label>(scene())) {
      if (label->string() == "健康游戏忠告")
        title = label;
      if (label->string().rfind("抵制不良游戏", 0) == 0)
        advisory = label;
    }
    ASSERT_NE(title, nullptr);
    ASSERT_NE(advisory, nullptr);
    // y grows upwards, so the title's lower edge has to be above the advisory's upper edge.
    EXPECT_GT(worldBox(title).minY(), worldBox(advisory).maxY())
        << frame.width << "x" << frame.height;
    Stage::instance().reset();
  }
}

TEST_F(LaunchTest, EmptyAgeTextFromTheHostShowsEightPlus) {
  launchWithSplash(true, "");
  const std::vector<std::string> texts = labelTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "8+"), texts.end());
}

// Regression: the host's age text went onto the badge as it came, however long or broken.
TEST(SplashAgeText, OnlyShortPrintableTextsFromTheHostAreShown) {
  // The limit counts characters, not bytes: the text with two Chinese characters has 4 characters
  // in 8 bytes and is shown, while seven digits are refused. "\xff" can never occur in UTF-8, and
  // "\xe9\x80" is a three-byte character cut short. The last text is given with its length so that
  // the zero byte stays part of it.
  const std::pair<std::string, std::string> cases[] = {
      {"", "8+"},
      {"12+", "12+"},
      {"16+", "16+"},
      {"适龄8+", "适龄8+"},
      {"1\n2", "8+"},
      {"\xff+", "8+"},
      {"\xe9\x80", "8+"},
      {"1234567", "8+"},
      {std::string(4096, '9'), "8+"},
      {std::string("1\0", 2), "8+"},
  };
  for (const auto& [host, shown] : cases)
    EXPECT_EQ(SplashScene::ageRatingText(host), shown) << host;
}

TEST_F(LaunchTest, BackgroundPausesTheSoundsAndStopsTheLoopUntilTheForeground) {
  launchWithSplash(false);
  frames(2);
  clearSounds();
  app->onBackground();
  EXPECT_FALSE(Stage::instance().isFrameLoopRunning());
  // back() on an empty list is undefined, so the test stops here if nothing was recorded.
  ASSERT_FALSE(audio().calls().empty());
  EXPECT_EQ(audio().calls().back().action, "pause");
  EXPECT_EQ(audio().state(audio().calls().back().id), engine::AudioEngine::State::Paused);
  app->onForeground();
  EXPECT_TRUE(Stage::instance().isFrameLoopRunning());
  EXPECT_EQ(audio().calls().back().action, "resume");
}

// Regression: in the background only the music and the looping effects paused; a click or a
// hop that had just started played on.
TEST_F(LaunchTest, BackgroundPausesAnEffectThatIsPlaying) {
  launchWithSplash(false);
  QXSoundEngine::getInstance()->playEffect(res::sound::kButton);
  // Taken before the application goes to the background, which adds calls of its own to the end of
  // the list.
  const engine::AudioId click = audio().calls().back().id;
  app->onBackground();
  EXPECT_EQ(audio().state(click), engine::AudioEngine::State::Paused);
  app->onForeground();
  EXPECT_EQ(audio().state(click), engine::AudioEngine::State::Playing);
}

// Regression: the splash's 3.5 s ran on during the time in the background on a phone, whose
// first frame back measures the time away.
TEST_F(LaunchTest, TimeInTheBackgroundDoesNotCountForTheSplash) {
  launchWithSplash(true);
  seconds(3.0);
  app->onBackground();
  app->onForeground();
  // A first frame that claims 60 s have passed. If they counted, the menu would come at once;
  // instead the 3.0 s from before and the 0.5 s below make up the 3.5 s.
  Stage::instance().step(60.0f);
  EXPECT_NE(dynamic_cast<SplashScene*>(scene()), nullptr);
  seconds(0.5);
  EXPECT_NE(dynamic_cast<MenuScene*>(scene()), nullptr);
}

TEST_F(LaunchTest, BackgroundTellsTheScreenLayer) {
  launchWithSplash(false);
  std::vector<std::string> journal;
  engine::Scene* screen = engine::Scene::create();
  screen->addChild(JournalLayer::create(&journal));
  Stage::instance().replaceScene(screen);
  app->onBackground();
  app->onForeground();
  // One entry only: the layer is told about the background, while the return to the foreground
  // leaves nothing in the journal.
  EXPECT_EQ(journal, (std::vector<std::string>{"layer background"}));
}

}  // namespace
}  // namespace screenstest
