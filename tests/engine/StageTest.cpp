#include "TestSupport.h"
#include "engine/actions/CallBack.h"
#include "engine/core/Application.h"

namespace enginetest {
namespace {

using namespace engine;

class StageFlowTest : public StageTest {
 protected:
  // Probes still on the stage write "gone" during TearDown, which runs before the fixture's
  // members are destroyed, so the journal is still there for them.
  std::vector<std::string> journal;

  // The scene itself is no probe and leaves no entries; the layer and the button below it speak
  // for it.
  Scene* probedScene(const std::string& name) {
    Scene* scene = Scene::create();
    Probe* layer = Probe::create(name + ".layer", &journal);
    layer->addChild(Probe::create(name + ".button", &journal));
    scene->addChild(layer);
    return scene;
  }
};

TEST_F(StageFlowTest, ReplaceEntersTheNewSceneThenRetiresTheOldAtFrameEnd) {
  Stage::instance().run(probedScene("menu"));
  EXPECT_EQ(journal, (std::vector<std::string>{"enter menu.layer", "enter menu.button"}));
  // Drains the references from creation, so from here on the menu no longer lives off the pool.
  frames(1);
  journal.clear();

  Scene* match = probedScene("match");
  Stage::instance().replaceScene(match);
  EXPECT_EQ(Stage::instance().runningScene(), match);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter match.layer", "enter match.button",
                                               "exit menu.layer", "exit menu.button"}));
  journal.clear();
  // The old scene has left but is still alive until this step ends, which lets code of that scene
  // finish after the switch.
  frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"gone menu.layer", "gone menu.button"}));
}

// The old scene and what only it held go before the new one's first frame, so the two
// scenes' pictures are never held at once; the handler runs once per change.
TEST_F(StageFlowTest, OldSceneIsGoneBeforeTheNewSceneDraws) {
  RecordingRenderer renderer;
  Stage::instance().setSceneGoneHandler([this] { journal.push_back("scene gone"); });
  Stage::instance().run(probedScene("menu"));
  Stage::instance().setRenderer(&renderer);
  frames(1);
  journal.clear();
  Scene* menu = Stage::instance().runningScene();
  menu->runAction(
      CallBack::create([this] { Stage::instance().replaceScene(probedScene("match")); }));
  frames(2);
  Stage::instance().setRenderer(nullptr);
  Stage::instance().setSceneGoneHandler(nullptr);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"enter match.layer", "enter match.button", "exit menu.layer",
                                      "exit menu.button", "gone menu.layer", "gone menu.button",
                                      "scene gone", "draw match.layer", "draw match.button"}));
}

TEST_F(StageFlowTest, ReplaceFromInsideAnOldSceneCallBackIsSafe) {
  Scene* splash = probedScene("splash");
  Stage::instance().run(splash);
  // The action belongs to the scene it replaces, so the splash must stay alive until its own
  // callback has returned. One step both runs the switch and frees the splash.
  splash->runAction(
      CallBack::create([this] { Stage::instance().replaceScene(probedScene("menu")); }));
  frames(1);
  EXPECT_EQ(journal.back(), "gone splash.button");
  EXPECT_EQ(Stage::instance().runningScene()->children().front()->isRunning(), true);
}

TEST_F(StageFlowTest, SubtreeAddedToARunningSceneEntersParentFirst) {
  Scene* scene = runNewScene();
  Probe* panel = Probe::create("panel", &journal);
  // Added before the panel is on a stage, so nothing enters yet. The body comes first here but has
  // the higher z, and the journal shows that enter and exit follow z rather than the order of
  // adding.
  panel->addChild(Probe::create("body", &journal), 1);
  panel->addChild(Probe::create("backdrop", &journal), -1);
  scene->addChild(panel);
  // No step lies between adding and removing: enter and exit come from these calls themselves, and
  // the frame below is needed just for the "gone" lines.
  panel->removeFromParent();
  frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter panel", "enter backdrop", "enter body",
                                               "exit panel", "exit backdrop", "exit body",
                                               "gone panel", "gone body", "gone backdrop"}));
}

TEST_F(StageFlowTest, StepRunsEventsThenTimersThenActionsThenDrawsThenDrains) {
  std::vector<std::string> order;
  struct OrderRenderer : RecordingRenderer {
    std::vector<std::string>* order = nullptr;
    // Replaces the recording renderer's own beginFrame, so here the start of drawing is noted and
    // nothing is cleared.
    void beginFrame(Rgba) override { order->push_back("draw"); }
  } renderer;
  renderer.order = &order;
  Scene* scene = runNewScene();
  Node* node = Node::create();
  scene->addChild(node);
  TouchListener* listener = TouchListener::create();
  listener->onBegan = [&](const Touch&, const TouchEvent&) {
    order.push_back("touch");
    return false;
  };
  Stage::instance().eventDispatcher().addTouchListener(listener, node);
  // Set up in a different order from the one expected: action, then timer, then touch. The result
  // therefore reflects the step, not the order of the calls here.
  node->runAction(CallBack::create([&] { order.push_back("action"); }));
  node->schedule("t", [&](float) { order.push_back("timer"); });
  Stage::instance().queueTouch(TouchPhase::Began, 1, {0, 0});
  Node::create();  // autoreleased, gone by the end of the step
  Stage::instance().setRenderer(&renderer);
  Stage::instance().step(kFrame);
  // The renderer is a local, so the stage must not keep its address after the test.
  Stage::instance().setRenderer(nullptr);
  EXPECT_EQ(order, (std::vector<std::string>{"touch", "timer", "action", "draw"}));
  EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

TEST_F(StageFlowTest, StoppedFrameLoopStepsNothingAndKeepsInput) {
  Node* node = Node::create();
  int ticks = 0;
  node->schedule("t", [&](float) { ++ticks; });
  Stage::instance().stopFrameLoop();
  frames(3);
  EXPECT_EQ(ticks, 0);
  Stage::instance().startFrameLoop();
  // One tick, not four: the frames asked for while stopped are skipped, not made up for.
  frames(1);
  EXPECT_EQ(ticks, 1);
}

// Regression: on a phone the first frame after the return from the background measured the
// whole time away, so timers and actions jumped by it.
TEST_F(StageFlowTest, FirstStepAfterTheLoopStartsAgainAdvancesNothing) {
  Node* node = Node::create();
  std::vector<float> elapsed;
  node->schedule("t", [&](float dt) { elapsed.push_back(dt); });
  Stage::instance().step(0.02f);
  Stage::instance().stopFrameLoop();
  Stage::instance().startFrameLoop();
  // The 30 seconds arrive as 0. The timer still gets its call, so a callback must cope with a zero
  // dt.
  Stage::instance().step(30.0f);
  Stage::instance().step(0.02f);
  // Starting a loop that already runs changes nothing: the next step counts in full, as the last
  // 0.02 shows.
  Stage::instance().startFrameLoop();
  Stage::instance().step(0.02f);
  EXPECT_EQ(elapsed, (std::vector<float>{0.02f, 0.0f, 0.02f, 0.02f}));
}

// pixel is a position in the frame, counted from its top left with y down; point is the same spot
// in design units with y up.
struct ResolutionCase {
  const char* name;
  Size frame;
  ResolutionPolicy policy;
  Size visible;
  Vec2 pixel;
  Vec2 point;
};

TEST_F(StageFlowTest, DesignResolutionPolicies) {
  // Tall phone: the scale is 1080 / 750 = 1.44, so 2340 pixels become 1625 units and the middle
  // pixel (540, 1170) maps to (375, 1625 - 812.5). The tablet fixes the height instead: 1536 *
  // 1334 / 2048 = 1000.5 units wide, and its bottom right pixel gets y = 0.
  const ResolutionCase cases[] = {
      {"exact portrait, fixed width",
       {750, 1334},
       ResolutionPolicy::FixedWidth,
       {750, 1334},
       {0, 0},
       {0, 1334}},
      {"tall phone, fixed width",
       {1080, 2340},
       ResolutionPolicy::FixedWidth,
       {750, 1625},
       {540, 1170},
       {375, 812.5f}},
      {"tablet, fixed height",
       {1536, 2048},
       ResolutionPolicy::FixedHeight,
       {1000.5f, 1334},
       {1536, 2048},
       {1000.5f, 0}},
      {"double density, fixed width",
       {1500, 2668},
       ResolutionPolicy::FixedWidth,
       {750, 1334},
       {1500, 0},
       {750, 1334}},
  };
  for (const ResolutionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stage::instance().setFrameSize(c.frame);
    Stage::instance().setDesignResolution({750, 1334}, c.policy);
    EXPECT_NEAR(Stage::instance().visibleSize().width, c.visible.width, 1e-2);
    EXPECT_NEAR(Stage::instance().visibleSize().height, c.visible.height, 1e-2);
    const Vec2 point = Stage::instance().frameToDesign(c.pixel);
    EXPECT_NEAR(point.x, c.point.x, 1e-2);
    EXPECT_NEAR(point.y, c.point.y, 1e-2);
  }
}

TEST_F(StageFlowTest, ScenesAndLayersTakeTheVisibleSize) {
  Stage::instance().setFrameSize({1080, 2340});
  Stage::instance().setDesignResolution({750, 1334}, ResolutionPolicy::FixedWidth);
  // 1625 is the visible height; the design height of 1334 would leave a strip of this tall frame
  // uncovered.
  EXPECT_NEAR(Scene::create()->contentSize().height, 1625, 1e-2);
  EXPECT_NEAR(ColorLayer::create({0, 0, 0, 180})->contentSize().width, 750, 1e-2);
}

TEST_F(StageFlowTest, ApplicationRegistersItself) {
  struct Game : Application {
    bool onLaunchFinished() override { return true; }
    void onBackground() override {}
    void onForeground() override {}
  };
  {
    // The inner scope ends the object's life before the last check: the constructor registers it,
    // the destructor takes it back.
    Game game;
    EXPECT_EQ(Application::current(), &game);
    EXPECT_EQ(game.contextAttributes().stencil, 8);
  }
  EXPECT_EQ(Application::current(), nullptr);
}

}  // namespace
}  // namespace enginetest
