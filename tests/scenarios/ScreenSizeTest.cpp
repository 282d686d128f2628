// The menu, the setup panel and the match on phones and tablets, upright and held wide: the
// backgrounds and the dimming cover the window, and every button and caption lies inside it.
#include "engine/core/Application.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "game/board/GameBoard.h"
#include "game/framework/BaseLayer.h"
#include "game/rules/BoardDefs.h"
#include "game/screens/MenuLayer.h"
#include "shared/scenario/BoardInvariants.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace scenario {
namespace {

struct ScreenCase {
  const char* name;
  engine::Size frame;
};

std::ostream& operator<<(std::ostream& out, const ScreenCase& screen) {
  return out << screen.name;
}

const ScreenCase kScreens[] = {
    {"Design", {750, 1334}},
    {"TallPhone", {1080, 2400}},
    {"TabletUpright", {1536, 2048}},
    {"TabletWide", {2048, 1536}},
};

// A phone held upright, where a page's game starts before its window changes.
constexpr engine::Size kPhone{1170, 2532};

const engine::Node* screenBackground(AppDriver& app) {
  BaseLayer* layer = BaseLayer::findScreenLayer(app.scene());
  return layer != nullptr ? findFirst<engine::Sprite>(layer) : nullptr;
}

class ScreenSizeTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  std::unique_ptr<AppDriver> launch(const std::function<void(engine::SettingsStore&)>& prepare) {
    return launchAt(GetParam().frame, prepare);
  }

  std::unique_ptr<AppDriver> launchAt(engine::Size frame,
                                      const std::function<void(engine::SettingsStore&)>& prepare) {
    LaunchOptions options(dir.file("settings.xml"));
    options.frameSize = frame;
    options.host.switches = {false, false, true, true, true};  // every button of the menu
    auto app = std::make_unique<AppDriver>(options, makeGame);
    if (prepare)
      prepare(app->settings());
    if (!app->launch())
      return nullptr;
    app->frames(1);
    return app;
  }

  engine::Rect window(const AppDriver& app) const { return {{0, 0}, app.windowSize()}; }

  void expectCovers(const AppDriver& app, const engine::Node* node, const char* what) const {
    ASSERT_NE(node, nullptr) << what;
    EXPECT_TRUE(contains(worldBox(node), window(app), 0.01f))
        << what << " covers only " << worldBox(node).size.width << " x "
        << worldBox(node).size.height;
  }

  // Every shown button and caption of the scene lies inside the window, on the screen's
  // background.
  void expectAllInside(AppDriver& app, const char* screen) const {
    const engine::Node* background = screenBackground(app);
    ASSERT_NE(background, nullptr) << screen;
    const engine::Rect box = worldBox(background);
    const engine::Rect area{
        {std::max(0.0f, box.minX()), std::max(0.0f, box.minY())},
        {std::min(app.windowSize().width, box.maxX()) - std::max(0.0f, box.minX()),
         std::min(app.windowSize().height, box.maxY()) - std::max(0.0f, box.minY())}};
    for (engine::MenuButton* button : buttonsOf(app.scene()))
      EXPECT_TRUE(contains(area, worldBox(button))) << screen << ": " << button->name();
    for (engine::Label* label : findAll<engine::Label>(app.scene())) {
      if (isShown(label) && !label->string().empty()) {
        EXPECT_TRUE(contains(area, worldBox(label))) << screen << ": " << label->string();
      }
    }
  }

  engine::test::TempDir dir;
};

// Regression: at 2048 x 1536 and 1536 x 2048 the menu's picture covered a centre column only and
// the bottom row's buttons stood on the black bars beside it.
TEST_P(ScreenSizeTest, MenuBackgroundCoversTheWindowAndHoldsEveryButton) {
  const std::unique_ptr<AppDriver> app = launch({});
  ASSERT_NE(app, nullptr);
  expectCovers(*app, screenBackground(*app), "the menu background");
  expectAllInside(*app, "menu");
}

// Regression: the setup panel's dimming left the bars beside the menu's picture undimmed.
TEST_P(ScreenSizeTest, SetupPanelDimsTheWholeWindow) {
  const std::unique_ptr<AppDriver> app = launch({});
  ASSERT_NE(app, nullptr);
  ASSERT_TRUE(openSetup(*app));
  app->seconds(kSettle);
  const std::vector<engine::Node*> panels = openPanels(app->scene());
  ASSERT_EQ(panels.size(), 1u);
  expectCovers(*app, findFirst<engine::ColorLayer>(panels.front()), "the dimming");
  expectAllInside(*app, "setup");
}

TEST_P(ScreenSizeTest, MatchBackgroundCoversTheWindowAndHoldsEveryButton) {
  const std::unique_ptr<AppDriver> app = launch([](engine::SettingsStore& store) {
    seedSeats(store, {PT_HUMAN, 0, 0, PT_COMPUTER, 0, 0});
  });
  ASSERT_NE(app, nullptr);
  ASSERT_TRUE(startMatch(*app));
  expectCovers(*app, screenBackground(*app), "the match background");
  expectAllInside(*app, "match");
}

// Regression: the menu's bottom row ended 4 to 8 points above the lower edge, where a phone's
// gesture bar or rounded corners cut it.
TEST_P(ScreenSizeTest, BottomRowCaptionsKeepClearOfTheLowerEdge) {
  const std::unique_ptr<AppDriver> app = launch({});
  ASSERT_NE(app, nullptr);
  const float clearance = MenuLayer::kEdgeClearanceRate * app->windowSize().height;
  ASSERT_GT(clearance, 30);
  int captions = 0;
  for (engine::Label* label : findAll<engine::Label>(app->scene())) {
    if (!isShown(label) || label->string().empty())
      continue;
    ++captions;
    EXPECT_GE(worldBox(label).minY(), clearance - 0.5f) << label->string();
  }
  EXPECT_EQ(captions, 6);
}

// As a page's host does when its canvas takes a new size: the frame follows, and the game
// lays out again.
void resizeFrame(AppDriver& app, engine::Size frame) {
  engine::Stage::instance().setFrameSize(frame);
  engine::Application::current()->onFrameResized();
  app.frames(1);
}

// The screen a player is on is laid out again for a window of a new size, from a phone held
// upright: no bars of the first layout are left, and nothing falls outside.
TEST_P(ScreenSizeTest, AResizedWindowLaysOutTheMenuAgain) {
  const std::unique_ptr<AppDriver> app = launchAt(kPhone, {});
  ASSERT_NE(app, nullptr);
  resizeFrame(*app, GetParam().frame);
  expectCovers(*app, screenBackground(*app), "the menu background");
  expectAllInside(*app, "menu");
  ASSERT_TRUE(openSetup(*app));
  app->seconds(kSettle);
  resizeFrame(*app, kPhone);
  const std::vector<engine::Node*> panels = openPanels(app->scene());
  ASSERT_EQ(panels.size(), 1u);
  expectCovers(*app, findFirst<engine::ColorLayer>(panels.front()), "the dimming");
  expectAllInside(*app, "setup");
}

TEST_P(ScreenSizeTest, AResizedWindowLaysOutTheMatchAgainAndKeepsIt) {
  const std::unique_ptr<AppDriver> app = launchAt(kPhone, [](engine::SettingsStore& store) {
    seedSeats(store, {PT_COMPUTER, 0, 0, PT_COMPUTER, 0, 0});
  });
  ASSERT_NE(app, nullptr);
  ASSERT_TRUE(startMatch(*app));
  ASSERT_TRUE(waitForRound(*app, 3, kLongestRound));
  GameBoard* board = shownBoard(*app);
  ASSERT_NE(board, nullptr);
  const std::string before = board->getBoardData();
  resizeFrame(*app, GetParam().frame);
  EXPECT_EQ(shownBoard(*app), board) << "the same board, not a new match";
  EXPECT_EQ(board->getBoardData(), before);
  expectCovers(*app, screenBackground(*app), "the match background");
  expectAllInside(*app, "match");
  const engine::Rect boardBox = worldBox(board->getBoardSprite());
  EXPECT_NEAR(boardBox.minX() + 0.5f * boardBox.size.width, 0.5f * app->windowSize().width, 1.0f);
  EXPECT_TRUE(contains(window(*app), boardBox));
  // It plays on from where it stood, through moves that were in flight.
  ASSERT_TRUE(waitForRound(*app, 5, kLongestRound));
  EXPECT_EQ(boardFaults(*board), "");
}

// Regression: a match paused in a window that then took a new size kept its first dimming
// and panel place, boxed between bars.
TEST_P(ScreenSizeTest, AResizedWindowLaysOutAnOpenPanelAgain) {
  const std::unique_ptr<AppDriver> app = launchAt(kPhone, [](engine::SettingsStore& store) {
    seedSeats(store, {PT_HUMAN, 0, 0, PT_COMPUTER, 0, 0});
  });
  ASSERT_NE(app, nullptr);
  ASSERT_TRUE(startMatch(*app));
  app->back();
  app->seconds(kSettle);
  ASSERT_EQ(openPanels(app->scene()).size(), 1u);
  resizeFrame(*app, GetParam().frame);
  const std::vector<engine::Node*> panels = openPanels(app->scene());
  ASSERT_EQ(panels.size(), 1u);
  expectCovers(*app, findFirst<engine::ColorLayer>(panels.front()), "the dimming");
  expectAllInside(*app, "pause");
  const engine::Rect body = worldBox(panelBody(panels.front()));
  EXPECT_NEAR(body.minX() + 0.5f * body.size.width, 0.5f * app->windowSize().width, 1.0f);
  EXPECT_NEAR(body.minY() + 0.5f * body.size.height, 0.5f * app->windowSize().height, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizeTest, ::testing::ValuesIn(kScreens),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace scenario
