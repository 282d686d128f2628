#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/KeyEvent.h"
#include "engine/core/Stage.h"
#include "tests/engine/TestSupport.h"
#include "tests/screens/FrameworkSupport.h"

namespace screenstest {
namespace {

using engine::Stage;
using engine::Vec2;

// Lies off the panel's body, so a tap here shows whether the layer below still hears touches.
constexpr Vec2 kOutsidePanel{40, 40};
// 0.15 s of animation in 0.02 s frames.
constexpr int kAnimationFrames = 8;

// Each test starts with a running scene that has one listening layer and no panel.
class PanelFrameworkTest : public enginetest::StageTest {
 protected:
  // Shared by pointer with the layer and every panel made by show(), in the order in which they
  // act.
  std::vector<std::string> journal;
  engine::Scene* scene = nullptr;
  JournalLayer* layer = nullptr;

  void SetUp() override {
    StageTest::SetUp();
    scene = runNewScene();
    layer = JournalLayer::create(&journal);
    scene->addChild(layer);
  }

  // Returns a plain pointer; the scene keeps the panel alive. A test that reads the panel after it
  // has left the scene holds a Handle as well.
  JournalPanel* show(const std::string& name, bool withBody = true) {
    JournalPanel* panel = JournalPanel::create(name, &journal, withBody);
    EXPECT_TRUE(panel->showPanel());
    return panel;
  }
  static void back() {
    Stage::instance().queueKeyReleased(engine::keys::kBack);
    frames(1);
  }
  // Takes two frames, one for each phase, which counts towards a running animation.
  static void tap(Vec2 at) {
    Stage::instance().queueTouch(engine::TouchPhase::Began, 1, at);
    frames(1);
    Stage::instance().queueTouch(engine::TouchPhase::Ended, 1, at);
    frames(1);
  }
  // Hands over the entries and empties the journal, so the next check sees new entries alone.
  std::vector<std::string> take() { return std::exchange(journal, {}); }
};

TEST_F(PanelFrameworkTest, ShownPanelSitsOnTheSceneWithTagAndZOrderAndGrowsIn) {
  JournalPanel* panel = show("p");
  ASSERT_EQ(panel->parent(), scene);
  EXPECT_EQ(panel->tag(), 16716340);
  EXPECT_EQ(panel->localZOrder(), 900);
  // No frame has run since show(), so this is the starting scale of the growth.
  EXPECT_FLOAT_EQ(panel->getPanelBg()->scale(), 0.1f);
  frames(kAnimationFrames);
  EXPECT_FLOAT_EQ(panel->getPanelBg()->scale(), 1.0f);
}

TEST_F(PanelFrameworkTest, BackdropDimsTheWholeWindow) {
  JournalPanel* panel = show("p");
  // The backdrop is the first child, which puts it behind the panel's body.
  const auto* backdrop = dynamic_cast<engine::ColorLayer*>(panel->children().at(0));
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->rgba(), (engine::Rgba{0, 0, 0, 180}));
  EXPECT_EQ(backdrop->contentSize(), Stage::instance().visibleSize());
}

TEST_F(PanelFrameworkTest, ShowingNeedsARunningSceneAndHappensOnce) {
  JournalPanel* panel = show("p");
  EXPECT_FALSE(panel->showPanel());
  // Takes the running scene away; a panel then has nowhere to attach and stays without a parent.
  Stage::instance().reset();
  JournalPanel* orphan = JournalPanel::create("q", &journal);
  EXPECT_FALSE(orphan->showPanel());
  EXPECT_EQ(orphan->parent(), nullptr);
}

TEST_F(PanelFrameworkTest, OpenPanelSwallowsEveryTouchFromTheFirstFrameUntilItLeaves) {
  // Proves first that the layer hears this point when no panel is open; without it the empty
  // journals below would prove nothing.
  tap(kOutsidePanel);
  EXPECT_EQ(take(), (std::vector<std::string>{"layer touch"}));
  JournalPanel* panel = show("p");
  // The panel is still growing during this tap, and fully open during the next one.
  tap(kOutsidePanel);
  frames(kAnimationFrames);
  tap(kOutsidePanel);
  EXPECT_TRUE(take().empty());
  panel->removePanel();
  // These two frames fall inside the eight of the shrink, so the closing panel still has to
  // swallow the touch.
  tap(kOutsidePanel);
  EXPECT_TRUE(take().empty());
  frames(kAnimationFrames);
  tap(kOutsidePanel);
  EXPECT_EQ(take(), (std::vector<std::string>{"layer touch"}));
}

TEST_F(PanelFrameworkTest, PanelButtonsStillGetTheirTouches) {
  show("p");
  // Waits for full size, since the button reaches its final place and size with the body.
  frames(kAnimationFrames);
  tap(JournalPanel::buttonPoint);
  EXPECT_EQ(take(), (std::vector<std::string>{"p button"}));
}

TEST_F(PanelFrameworkTest, RemoveCallbackRunsOnceAfterTheShrinkWhileThePanelIsStillShown) {
  JournalPanel* panel = show("p");
  frames(kAnimationFrames);
  int calls = 0;
  engine::Node* parentInCallback = nullptr;
  // Records the parent during the call: the callback comes after the shrink but before the panel
  // is detached.
  panel->setRemoveCallback([&] {
    ++calls;
    parentInCallback = panel->parent();
    EXPECT_FLOAT_EQ(panel->getPanelBg()->scale(), 0.1f);
  });
  // Keeps the panel alive past its removal, so that parent() can still be read at the end.
  engine::Handle<JournalPanel> keep(panel);
  panel->removePanel();
  // Seven frames make 0.14 s, just short of the 0.15 s animation; the eighth completes it.
  frames(kAnimationFrames - 1);
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(parentInCallback, scene);
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_FALSE(BasePanel::isPanelShown());
}

// Regression: a repeated close started a second shrink, and its callback removed the panel
// a second time after it was freed.
TEST_F(PanelFrameworkTest, RepeatedRemoveWhileClosingRunsOneClose) {
  JournalPanel* panel = show("p");
  int calls = 0;
  panel->setRemoveCallback([&] { ++calls; });
  panel->removePanel();
  EXPECT_TRUE(panel->isClosing());
  frames(3);
  // Three frames into the shrink, both ways of closing are tried again. The 24 frames that follow
  // are long enough for a second shrink to end and raise the count to 2.
  panel->removePanel();
  panel->onKeyBackHandle();
  frames(3 * kAnimationFrames);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(BasePanel::isPanelShown());
}

// Regression: the buttons of a shrinking panel still ran their handlers.
TEST_F(PanelFrameworkTest, ButtonsOfAClosingPanelDoNothing) {
  JournalPanel* panel = show("p");
  frames(kAnimationFrames);
  // The press begins on the open panel and is released after closing has started, so the button
  // already holds the touch when the panel stops listening.
  Stage::instance().queueTouch(engine::TouchPhase::Began, 1, JournalPanel::buttonPoint);
  frames(1);
  panel->removePanel();
  Stage::instance().queueTouch(engine::TouchPhase::Ended, 1, JournalPanel::buttonPoint);
  frames(1);
  EXPECT_TRUE(take().empty());
}

// Regression: a panel without a body was never closed and swallowed every touch for ever.
TEST_F(PanelFrameworkTest, PanelWithoutBodyShowsAndClosesAtOnce) {
  JournalPanel* panel = show("bare", false);
  EXPECT_EQ(panel->getPanelBg(), nullptr);
  tap(kOutsidePanel);
  EXPECT_TRUE(take().empty());
  int calls = 0;
  panel->setRemoveCallback([&] { ++calls; });
  // Without a body there is nothing to shrink, so callback and detaching happen within this call
  // and no frame is needed.
  panel->removePanel();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(BasePanel::isPanelShown());
  tap(kOutsidePanel);
  EXPECT_EQ(take(), (std::vector<std::string>{"layer touch"}));
}

TEST_F(PanelFrameworkTest, PanelsLeavingWithTheirSceneRunNoRemoveCallback) {
  JournalPanel* panel = show("p");
  int calls = 0;
  panel->setRemoveCallback([&] { ++calls; });
  panel->removePanel();
  // The scene goes away in mid-shrink. Twice the animation time then shows that the callback is
  // dropped, not merely late.
  Stage::instance().replaceScene(engine::Scene::create());
  frames(2 * kAnimationFrames);
  EXPECT_EQ(calls, 0);
}

// The continue question closes itself after its callback has replaced the scene.
TEST_F(PanelFrameworkTest, RemovingAPanelWhoseSceneHasGoneDetachesItWithoutCallback) {
  // The handle is needed because the scene that owned the panel is replaced before removePanel()
  // is called.
  engine::Handle<JournalPanel> panel(show("p"));
  int calls = 0;
  panel->setRemoveCallback([&] { ++calls; });
  Stage::instance().replaceScene(engine::Scene::create());
  panel->removePanel();
  EXPECT_EQ(panel->parent(), nullptr);
  frames(2 * kAnimationFrames);
  EXPECT_EQ(calls, 0);
}

// Scenes are replaced from inside panel call-backs; the old scene must outlive the call.
TEST_F(PanelFrameworkTest, RemoveCallbackMayReplaceTheScene) {
  JournalPanel* panel = show("p");
  // Held by the handle, and by the copy in the callback, until the shrink is over and the scene is
  // put to use.
  engine::Handle<engine::Scene> next(engine::Scene::create());
  panel->setRemoveCallback([next] { Stage::instance().replaceScene(next.get()); });
  panel->removePanel();
  frames(kAnimationFrames + 1);
  EXPECT_EQ(Stage::instance().runningScene(), next.get());
}

TEST_F(PanelFrameworkTest, PanelQueriesSeeOnlyPanelsOfTheScene) {
  EXPECT_FALSE(BasePanel::isPanelShown());
  engine::Node* impostor = engine::Node::create();
  // Carries the panel tag without being a panel, so a query that trusted the tag alone would be
  // fooled.
  impostor->setTag(BasePanel::panelTag);
  scene->addChild(impostor);
  EXPECT_FALSE(BasePanel::isPanelShown());
  EXPECT_EQ(BasePanel::findOpenPanel(scene), nullptr);
  JournalPanel* first = show("first");
  JournalPanel* second = show("second");
  EXPECT_TRUE(BasePanel::isPanelShown());
  EXPECT_EQ(BasePanel::findOpenPanel(scene), first);
  // Starts the shrink, and no frame follows. The first panel stays on the scene but no longer
  // counts as open, so the search moves on to the second.
  first->removePanel();
  EXPECT_EQ(BasePanel::findOpenPanel(scene), second);
  second->removePanel();
  EXPECT_EQ(BasePanel::findOpenPanel(scene), nullptr);
  // Counts closing panels too, unlike findOpenPanel(): both are still attached here.
  EXPECT_TRUE(BasePanel::hasPanel(scene));
}

TEST_F(PanelFrameworkTest, ScreenLayerIsFoundAmongTheScenesChildren) {
  EXPECT_EQ(BaseLayer::findScreenLayer(scene), layer);
  EXPECT_EQ(BaseLayer::findScreenLayer(nullptr), nullptr);
  EXPECT_EQ(BaseLayer::findScreenLayer(engine::Scene::create()), nullptr);
}

}  // namespace
}  // namespace screenstest
