/*
 * Opens a question panel with two buttons and drives it by taps, the back key and direct calls,
 * checking answers, click sounds, closing, button order and message layout. The fixture shows the
 * panel on an empty scene, records its callbacks in answers, lets the opening play out and then
 * clears the sounds, so a test sees just what it causes itself. Closing takes time, so tests wait
 * before they look for a missing parent; the handle keeps the panel readable after it has left the
 * scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "game/screens/ConfirmPanel.h"
#include "game/screens/ScreenNames.h"
#include "game/services/QXTextManager.h"
#include "game/services/ResourceNames.h"
#include "tests/screens/ScreenFixture.h"

namespace screenstest {
namespace {

using engine::Stage;
namespace names = screen_names;

class ConfirmPanelTest : public ScreenTest {
 protected:
  engine::Handle<ConfirmPanel> panel;
  std::vector<std::string> answers;

  // Gives up the panel before the base fixture takes down what the panel was running in.
  void TearDown() override {
    panel.reset();
    ScreenTest::TearDown();
  }
  // May be called again within a test: it runs a new empty scene and the handle then holds the new
  // panel. The language has to be chosen before the call, because the panel is built here.
  void openPanel(bool withCallbacks = true) {
    runEmptyScene();
    panel = ConfirmPanel::create("str_continue", "str_renew");
    ASSERT_NE(panel.get(), nullptr);
    if (withCallbacks) {
      panel->setConfirmCallback([this] { answers.push_back("confirm"); });
      panel->setCancelCallback([this] { answers.push_back("cancel"); });
    }
    ASSERT_TRUE(panel->showPanel());
    seconds(0.2);
    clearSounds();
  }
  engine::Node* button(const char* name) const { return findNamed(panel.get(), name); }
};

TEST_F(ConfirmPanelTest, ButtonsCarryTheCaptionsOfTheirKeysFirstOnTheLeft) {
  openPanel();
  const auto* confirm = findFirst<engine::Label>(button(names::kConfirm));
  const auto* cancel = findFirst<engine::Label>(button(names::kCancel));
  ASSERT_NE(confirm, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(confirm->string(), QXTextManager::getInstance()->getStringByName("str_continue"));
  EXPECT_EQ(cancel->string(), QXTextManager::getInstance()->getStringByName("str_renew"));
  EXPECT_LT(worldCentre(button(names::kConfirm)).x, worldCentre(button(names::kCancel)).x);
  EXPECT_TRUE(panel->getMessageLabel()->string().empty());
}

// Regression: in Arabic the question's buttons kept their left-to-right order.
TEST_F(ConfirmPanelTest, RightToLeftTheFirstButtonStandsOnTheRight) {
  useLanguage("ar");
  openPanel();
  EXPECT_GT(worldCentre(button(names::kConfirm)).x, worldCentre(button(names::kCancel)).x);
}

struct AnswerCase {
  const char* name;
  const char* button;  // null: the back key
  const char* answer;
};

TEST_F(ConfirmPanelTest, EachAnswerRunsItsCallbackOnceWithTheClickAndCloses) {
  const AnswerCase cases[] = {
      {"confirm", names::kConfirm, "confirm"},
      {"cancel", names::kCancel, "cancel"},
      {"back key", nullptr, "cancel"},
  };
  for (const AnswerCase& answer : cases) {
    // answers is shared by the three cases, so an entry left from the last one would look like a
    // second callback.
    answers.clear();
    openPanel();
    if (answer.button != nullptr)
      tap(button(answer.button));
    else
      back();
    seconds(0.2);
    // The vector must hold exactly one entry. For the back key, button is null, back() runs and
    // the expected answer is "cancel", the same as for the cancel button.
    EXPECT_EQ(answers, (std::vector<std::string>{answer.answer})) << answer.name;
    EXPECT_EQ(sounds(), (std::vector<std::string>{res::sound::kButton})) << answer.name;
    EXPECT_EQ(panel->parent(), nullptr) << answer.name;
    // Clears the stage so that the next case opens its panel from a fresh start.
    Stage::instance().reset();
  }
}

TEST_F(ConfirmPanelTest, ABackKeyThatClosesAnswersNeitherButton) {
  openPanel();
  // With this set the back key only closes. The second press below meets a panel that is already
  // closing, so there is still one click sound and no answer.
  panel->setBackKeyCloses(true);
  back();
  back();
  seconds(0.2);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(sounds(), (std::vector<std::string>{res::sound::kButton}));
  EXPECT_EQ(panel->parent(), nullptr);
}

TEST_F(ConfirmPanelTest, WithoutCallbacksItClosesWithTheClickOnly) {
  openPanel(false);
  tap(button(names::kConfirm));
  seconds(0.2);
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_EQ(sounds(), (std::vector<std::string>{res::sound::kButton}));
}

// Regression: a repeated answer on the shrinking question ran a second callback.
TEST_F(ConfirmPanelTest, AnAnswerWhileClosingRunsNoSecondCallback) {
  openPanel();
  // The three calls follow each other with no frame between them, so the last two reach a panel
  // that is closing. Only the first answer may count, whichever button it came from.
  panel->onCancel(nullptr);
  panel->onConfirm(nullptr);
  panel->onKeyBackHandle();
  seconds(0.2);
  EXPECT_EQ(answers, (std::vector<std::string>{"cancel"}));
}

TEST_F(ConfirmPanelTest, ACallbackMayReplaceTheScene) {
  openPanel(false);
  // The handle keeps the new scene alive until the tap runs the callback; the lambda copies the
  // handle and so holds a reference of its own.
  engine::Handle<engine::Scene> next(engine::Scene::create());
  panel->setConfirmCallback([next] { Stage::instance().replaceScene(next.get()); });
  tap(button(names::kConfirm));
  seconds(0.2);
  EXPECT_EQ(scene(), next.get());
  // The panel must also have left its parent although its callback exchanged the scene underneath
  // it.
  EXPECT_EQ(panel->parent(), nullptr);
}

TEST_F(ConfirmPanelTest, MessageLinesStartOnTheReadingSide) {
  openPanel();
  EXPECT_EQ(panel->getMessageLabel()->style().alignment, engine::HorizontalAlignment::Left);
  useLanguage("ar");
  openPanel();
  EXPECT_EQ(panel->getMessageLabel()->style().alignment, engine::HorizontalAlignment::Right);
}

TEST_F(ConfirmPanelTest, LongMessagesWrapWithinTheBodyAroundTheSamePoint) {
  openPanel();
  const float bodyWidth = panel->getPanelBg()->contentSize().width;
  engine::Label* message = panel->getMessageLabel();
  panel->setMessage("Short");
  // The short message gives the measure for the long ones: its centre and the height of one line.
  const engine::Vec2 centre = worldCentre(message);
  const float oneLine = message->contentSize().height;
  // The second text has no spaces, so it can wrap only if lines may break between characters.
  for (const std::string& text :
       {std::string("A rather long question that cannot possibly fit on one single line of the "
                    "dialog, so it has to wrap onto several lines"),
        std::string("一个很长的没有空格的问题一个很长的没有空格的问题一个很长的没有空格的问题")}) {
    panel->setMessage(text);
    // Lines may take up to 0.8 of the body's width; the extra half unit allows for rounding.
    EXPECT_LE(message->contentSize().width, 0.8f * bodyWidth + 0.5f) << text;
    // Two lines are about twice as high as one, so 1.5 lies between one line and two.
    EXPECT_GT(message->contentSize().height, 1.5f * oneLine) << text;
    // A wrapped message has to grow equally upwards and downwards, which leaves its centre where
    // the one-line message had it.
    EXPECT_NEAR(worldCentre(message).y, centre.y, 0.5f) << text;
  }
}

}  // namespace
}  // namespace screenstest
