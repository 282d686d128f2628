/*
 * Checks how the calls that leave the game for its platform are answered on the desktop. The
 * fixture puts a DesktopHost behind a host table, hands that table to the headless engine as its
 * JNI layer, and then calls PlatformHandler as the game does. Dialogs land in ScriptedDialogs,
 * quits in a counter and advertisement calls in a captured log. The table has to be filled and set
 * before the first PlatformHandler call. Two further tests do without the fixture and install a
 * RecordingHost, which answers from fixed values and keeps the calls in order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop/AboutText.h"
#include "app/desktop/DesktopHost.h"
#include "app/desktop/HostTable.h"
#include "app/desktop/RecordingHost.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/NativeJniTable.h"
#include "engine/testing/HeadlessEngine.h"
#include "game/services/PlatformHandler.h"
#include "game/services/QXTextManager.h"
#include "tests/platform/LogCapture.h"

namespace zelmo::desktop {
namespace {

// Stands in for the desktop's message boxes: remembers what was shown, answers as told.
class ScriptedDialogs : public HostDialogs {
 public:
  // The button list tells the two kinds of dialog apart: a question is stored as yes then no, a
  // notice with its single button.
  struct Shown {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
  };

  bool ask(const std::string& title, const std::string& message, const std::string& yes,
           const std::string& no) override {
    shown.push_back({title, message, {yes, no}});
    return answerYes;
  }
  void tell(const std::string& title, const std::string& message, const std::string& ok) override {
    shown.push_back({title, message, {ok}});
  }

  std::vector<Shown> shown;
  // Read at each question, so a test can change the answer between two calls.
  bool answerYes = false;
};

// The desktop host reached the way the game reaches it: PlatformHandler over the host table.
class DesktopHostTest : public ::testing::Test {
 protected:
  // The host takes the dialogs and a callback on quits_, so both are declared before host_:
  // members are initialised in order of declaration. The callback only counts, which lets the test
  // process run on after a quit.
  DesktopHostTest() : host_(dialogs_, [this] { ++quits_; }) {
    engine::DeviceLanguage::setOverride("en");
    fillHostTable(table_, HostAnswers{}, host_);
    headless_.setJniLayer(&table_);
  }

  // The override is set by a static call and does not end with the fixture, so a test that left
  // "ar" behind could change the language of the ones after it.
  ~DesktopHostTest() override { engine::DeviceLanguage::setOverride(""); }

  // Call it once a dialog has been recorded. The reference points into the vector, so it holds
  // only until the next dialog or clear().
  const ScriptedDialogs::Shown& onlyDialog() const {
    EXPECT_EQ(dialogs_.shown.size(), 1u);
    return dialogs_.shown.back();
  }

  ScriptedDialogs dialogs_;
  int quits_ = 0;
  DesktopHost host_;
  engine::test::HeadlessEngine headless_;
  engine::NativeJniTable table_;
};

TEST_F(DesktopHostTest, TheExitDialogQuitsOnlyWhenTheQuitButtonIsChosen) {
  dialogs_.answerYes = false;
  PlatformHandler::showExitView();
  EXPECT_EQ(onlyDialog().buttons, (std::vector<std::string>{"Quit", "Cancel"}));
  EXPECT_EQ(quits_, 0);
  // The list is not cleared here, so the second question makes two entries and onlyDialog() would
  // fail from now on; the quit counter alone is checked.
  dialogs_.answerYes = true;
  PlatformHandler::showExitView();
  EXPECT_EQ(quits_, 1);
}

TEST_F(DesktopHostTest, AboutShowsTheNameTheVersionAndTheLicences) {
  PlatformHandler::showAbout();
  EXPECT_EQ(onlyDialog().buttons, std::vector<std::string>{"OK"});
  const std::string& message = onlyDialog().message;
  for (const std::string& part : {std::string("Zelmo ") + versionText(), std::string("SDL2"),
                                  std::string("zlib"), std::string("OFL 1.1")}) {
    EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
  }
  // Regression: every language's card listed the licences in English words.
  for (const char* english : {"licence", "License", " font", ": MIT"})
    EXPECT_EQ(message.find(english), std::string::npos) << english << " in " << message;
  // An empty version would slip through the search above, which would then look for "Zelmo "
  // alone.
  EXPECT_FALSE(versionText().empty());
}

TEST_F(DesktopHostTest, MoreGamesAndRatingSayTheyAreNotOfferedOnTheDesktop) {
  for (void (*page)() : {&PlatformHandler::showMoreGame, &PlatformHandler::rateGame}) {
    // onlyDialog() expects exactly one entry, so the first page's dialog must be gone before the
    // second page opens.
    dialogs_.shown.clear();
    page();
    EXPECT_NE(onlyDialog().message.find("not offered on the desktop"), std::string::npos)
        << onlyDialog().message;
    EXPECT_EQ(onlyDialog().buttons, std::vector<std::string>{"OK"});
  }
}

// The dialogs once spoke English in every language: each caption is now the player's.
TEST_F(DesktopHostTest, DialogsSpeakThePlayersLanguage) {
  struct Page {
    void (*open)();
    std::vector<const char*> keys;  // title or message, then the buttons
  };
  const Page pages[] = {
      {&PlatformHandler::showExitView, {"exit_question", "str_quit", "str_cancel"}},
      {&PlatformHandler::showAbout, {"str_about", "str_ok"}},
      {&PlatformHandler::showMoreGame, {"str_more", "more_not_offered", "str_ok"}},
      {&PlatformHandler::rateGame, {"str_rate", "rate_not_offered", "str_ok"}},
  };
  for (const char* language : {"fr", "ja", "ar"}) {
    engine::DeviceLanguage::setOverride(language);
    // The text manager is a singleton that would live on from the language before. Released after
    // the override is set, it is built anew by the next getInstance() with the new language in
    // force.
    QXTextManager::releaseInstance();
    for (const Page& page : pages) {
      dialogs_.shown.clear();
      page.open();
      // An assertion, not an expectation: back() below needs an entry.
      ASSERT_EQ(dialogs_.shown.size(), 1u) << language;
      const ScriptedDialogs::Shown& shown = dialogs_.shown.back();
      // Title, message and buttons are joined, so a key passes wherever its text is shown; the
      // line breaks keep a match from running over from one caption into the next.
      std::string all = shown.title + "\n" + shown.message;
      for (const std::string& button : shown.buttons)
        all += "\n" + button;
      for (const char* key : page.keys) {
        const std::string text = QXTextManager::getInstance()->getStringByName(key);
        // find() of an empty string succeeds at position 0, so a missing text would pass the next
        // check unnoticed.
        EXPECT_FALSE(text.empty()) << language << " " << key;
        EXPECT_NE(all.find(text), std::string::npos) << language << " " << key << " in " << all;
      }
      // The English notices contain "not offered on the desktop", so this catches a caption that
      // fell back to English.
      EXPECT_EQ(all.find("desktop"), std::string::npos) << language << ": " << all;
    }
    // The comma operator opens the dialog first and then copies the message of the newest entry,
    // so older entries need no clearing.
    const std::string about = (PlatformHandler::showAbout(), dialogs_.shown.back().message);
    for (const char* key : {"about_game", "about_built_with"}) {
      EXPECT_NE(about.find(QXTextManager::getInstance()->getStringByName(key)), std::string::npos)
          << language << " " << key;
    }
  }
}

TEST_F(DesktopHostTest, AdvertisementCallsLeaveOneLogLineEach) {
  engine::test::LogCapture log;
  PlatformHandler::showInterstitialAd();
  PlatformHandler::setBannerAdVisible(true);
  PlatformHandler::loadInterstitialAd();
  PlatformHandler::loadRewardAd();
  PlatformHandler::showRewardAd();
  // Five calls, five lines in call order; index 1 below is therefore the banner call, and its
  // argument must be part of the line.
  ASSERT_EQ(log.lines.size(), 5u);
  EXPECT_NE(log.lines[1].find("setBannerAdVisible(true)"), std::string::npos) << log.lines[1];
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST(RecordingHost, AnswersTheDefaultsAndRemembersEveryCall) {
  RecordingHost host;
  host.install();
  EXPECT_TRUE(PlatformHandler::decodeSetting(0));
  EXPECT_FALSE(PlatformHandler::decodeSetting(1));
  EXPECT_TRUE(PlatformHandler::decodeSetting(2));
  EXPECT_TRUE(PlatformHandler::decodeSetting(3));
  EXPECT_TRUE(PlatformHandler::decodeSetting(4));
  EXPECT_EQ(PlatformHandler::getGameAgeStr(), "");
  EXPECT_FALSE(PlatformHandler::isBangsScreen());
  PlatformHandler::showExitView();
  PlatformHandler::showAbout();
  PlatformHandler::showMoreGame();
  PlatformHandler::rateGame();
  PlatformHandler::setBannerAdVisible(false);
  // The numbers given to decodeSetting() come out as names: 0 to 4 are the first five entries, in
  // that order. A call with an argument is recorded together with its value.
  EXPECT_EQ(host.calls(),
            (std::vector<std::string>{"isShowSplashScene", "isCanHoldBanner", "isShowAboutBtn",
                                      "isShowMoreGameBtn", "isShowRateGameBtn", "getGameAgeStr",
                                      "isBangsScreen", "showExitView", "showAbout", "showMoreGame",
                                      "rateGame", "setBannerAdVisible(false)"}));
  EXPECT_EQ(host.count("showExitView"), 1);
}

TEST(RecordingHost, AnswersFromItsTableAndLetsGoOfTheBridgeWhenDestroyed) {
  {
    HostAnswers answers;
    // Position in the list is the number passed to decodeSetting(), so 1 and 4 answer true here.
    answers.switches = {false, true, false, false, true};
    answers.ageText = "12+";
    answers.notch = true;
    RecordingHost host(answers);
    host.install();
    EXPECT_FALSE(PlatformHandler::decodeSetting(0));
    EXPECT_TRUE(PlatformHandler::decodeSetting(1));
    EXPECT_TRUE(PlatformHandler::decodeSetting(4));
    EXPECT_EQ(PlatformHandler::getGameAgeStr(), "12+");
    EXPECT_TRUE(PlatformHandler::isBangsScreen());
  }
  // Switch 1 is asked because it answered true inside the block: false now shows that the
  // destroyed host's answers are gone, which switch 0 could not show.
  EXPECT_FALSE(PlatformHandler::decodeSetting(1));
}

}  // namespace
}  // namespace zelmo::desktop
