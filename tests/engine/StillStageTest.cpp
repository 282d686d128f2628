#include <cstdio>
#include <functional>
#include <string>

#include "TestSupport.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/render/Label.h"

namespace enginetest {
namespace {

using namespace engine;

// A scene with a box, a hidden box, a label and a node outside the scene; frames are drawn
// only when something shown changed.
class StillStage : public StageTest {
 public:
  RecordingRenderer renderer;
  Scene* scene = nullptr;
  ColorLayer* box = nullptr;
  ColorLayer* hidden = nullptr;
  Label* label = nullptr;
  Handle<Node> outside;

  void SetUp() override {
    StageTest::SetUp();
    Stage& stage = Stage::instance();
    stage.setFrameSize({100, 200});
    stage.setDesignResolution({100, 200}, ResolutionPolicy::FixedWidth);
    scene = runNewScene();
    box = ColorLayer::create(Rgba{200, 10, 10, 255}, {20, 20});
    scene->addChild(box);
    hidden = ColorLayer::create(Rgba{10, 200, 10, 255}, {20, 20});
    hidden->setVisible(false);
    scene->addChild(hidden);
    label = Label::create("one", "", 20);
    scene->addChild(label);
    outside.reset(ColorLayer::create(Rgba{10, 10, 200, 255}, {20, 20}));
    stage.setRenderer(&renderer);
    frames(1);
  }
  void TearDown() override {
    Stage::instance().setRenderer(nullptr);
    outside.reset();
    StageTest::TearDown();
  }

  // Frames drawn by the next `count` steps.
  int drawnIn(int count) {
    const int before = renderer.frames;
    frames(count);
    return renderer.frames - before;
  }
};

TEST_F(StillStage, StillStageDrawsNothing) {
  EXPECT_EQ(renderer.frames, 1);
  EXPECT_EQ(drawnIn(50), 0);
}

struct Change {
  const char* name;
  std::function<void(StillStage&)> apply;
};

class AnyChange : public StillStage, public ::testing::WithParamInterface<Change> {};

TEST_P(AnyChange, DrawsTheNextFrameOnly) {
  ASSERT_EQ(drawnIn(3), 0);
  GetParam().apply(*this);
  EXPECT_EQ(drawnIn(1), 1);
  EXPECT_EQ(drawnIn(5), 0);
}

std::string changeName(const ::testing::TestParamInfo<Change>& param) {
  return caseTestName(param.param.name);
}

const Change kShownChanges[] = {
    Change{"moved", [](StillStage& t) { t.box->setPosition(5, 5); }},
    Change{"scaled", [](StillStage& t) { t.box->setScale(2); }},
    Change{"rotated", [](StillStage& t) { t.box->setRotation(30); }},
    Change{"hidden", [](StillStage& t) { t.box->setVisible(false); }},
    Change{"shown", [](StillStage& t) { t.hidden->setVisible(true); }},
    Change{"opacity", [](StillStage& t) { t.box->setOpacity(100); }},
    Change{"colour",
           [](StillStage& t) {
             t.box->setColor(Rgb{1, 2, 3});
           }},
    Change{"anchor",
           [](StillStage& t) {
             t.box->setAnchorPoint({0.5f, 0.5f});
           }},
    Change{"z order", [](StillStage& t) { t.box->setLocalZOrder(4); }},
    Change{"label text", [](StillStage& t) { t.label->setString("two"); }},
    Change{"child added", [](StillStage& t) { t.box->addChild(Node::create()); }},
    Change{"child removed", [](StillStage& t) { t.box->removeFromParent(); }},
    Change{"touch",
           [](StillStage&) {
             Stage::instance().queueTouch(TouchPhase::Began, 0, {1, 1});
           }},
    Change{"back key", [](StillStage&) { Stage::instance().queueKeyReleased(6); }},
    Change{"resize",
           [](StillStage&) {
             Stage::instance().setFrameSize({200, 400});
           }},
    Change{"design size",
           [](StillStage&) {
             Stage::instance().setDesignResolution({50, 100}, ResolutionPolicy::FixedHeight);
           }},
    Change{"scene", [](StillStage&) { Stage::instance().replaceScene(Scene::create()); }},
    Change{"asked", [](StillStage&) { Stage::instance().requestDraw(); }}};

INSTANTIATE_TEST_SUITE_P(Stage, AnyChange, ::testing::ValuesIn(kShownChanges), changeName);

// What changes nothing on screen draws nothing.
class UnseenChange : public StillStage, public ::testing::WithParamInterface<Change> {};

TEST_P(UnseenChange, DrawsNoFrame) {
  ASSERT_EQ(drawnIn(3), 0);
  GetParam().apply(*this);
  EXPECT_EQ(drawnIn(3), 0);
}

const Change kUnseenChanges[] = {
    Change{"hidden moved", [](StillStage& t) { t.hidden->setPosition(9, 9); }},
    Change{"under hidden", [](StillStage& t) { t.hidden->addChild(Node::create()); }},
    Change{"outside moved", [](StillStage& t) { t.outside->setPosition(9, 9); }},
    Change{"same place", [](StillStage& t) { t.box->setPosition(t.box->position()); }},
    Change{"same text", [](StillStage& t) { t.label->setString("one"); }},
    Change{"hidden turning", [](StillStage& t) {
             t.hidden->runAction(RepeatForever::create(RotateBy::create(1, 360)));
           }}};

INSTANTIATE_TEST_SUITE_P(Stage, UnseenChange, ::testing::ValuesIn(kUnseenChanges), changeName);

// An action draws every frame it moves something, and nothing once it ended.
TEST_F(StillStage, ActionStepsDrawWhileTheyMove) {
  box->runAction(MoveTo::create(0.1f, {50, 50}));
  EXPECT_EQ(drawnIn(5), 5);
  EXPECT_EQ(drawnIn(5), 0);
  box->pauseActions();
  box->runAction(MoveTo::create(0.1f, {0, 0}));
  EXPECT_EQ(drawnIn(5), 0);
}

// The rectangles of the last frame, as text.
std::string frameOf(const RecordingRenderer& renderer) {
  std::string text;
  for (const SolidRect& rect : renderer.rects) {
    char line[160];
    std::snprintf(line, sizeof line, "%g %g %g %g | %g %g %g %g %g %g | %d %d %d %d\n",
                  static_cast<double>(rect.destination.minX()),
                  static_cast<double>(rect.destination.minY()),
                  static_cast<double>(rect.destination.size.width),
                  static_cast<double>(rect.destination.size.height),
                  static_cast<double>(rect.transform.a), static_cast<double>(rect.transform.b),
                  static_cast<double>(rect.transform.c), static_cast<double>(rect.transform.d),
                  static_cast<double>(rect.transform.tx), static_cast<double>(rect.transform.ty),
                  rect.color.r, rect.color.g, rect.color.b, rect.color.a);
    text += line;
  }
  text += std::to_string(renderer.labels.size()) + " labels\n";
  return text;
}

// A move, then a long still stretch, then a tap-like change: the frame after the stretch is
// the one a stage drawing every frame shows.
std::string lastFrameAfterAStillStretch(StillStage& t, bool drawsEveryFrame) {
  t.box->runAction(MoveTo::create(0.3f, {40, 60}));
  for (int i = 0; i < 60; ++i) {
    if (drawsEveryFrame)
      Stage::instance().requestDraw();
    Stage::instance().step(kFrame);
  }
  t.box->setOpacity(128);
  t.label->setString("three");
  Stage::instance().step(kFrame);
  return frameOf(t.renderer);
}

TEST_F(StillStage, FrameAfterAPauseOfDrawingIsTheFrameWithoutIt) {
  const std::string paused = lastFrameAfterAStillStretch(*this, false);
  const int drawnPaused = renderer.frames;
  TearDown();
  SetUp();
  const std::string drawing = lastFrameAfterAStillStretch(*this, true);
  EXPECT_EQ(paused, drawing);
  EXPECT_LT(drawnPaused, renderer.frames);
  EXPECT_NE(paused.find("128"), std::string::npos) << paused;
}

// A resize draws at once, in the new size, with no other change.
TEST_F(StillStage, ResizeDrawsAtOnce) {
  ASSERT_EQ(drawnIn(2), 0);
  Stage::instance().setFrameSize({300, 600});
  frames(1);
  EXPECT_EQ(renderer.frames, 2);
}

// A stopped loop draws nothing; the first step after it starts again draws, as the surface
// may have been lost meanwhile.
TEST_F(StillStage, RestartedLoopDrawsItsFirstFrame) {
  Stage::instance().stopFrameLoop();
  EXPECT_EQ(drawnIn(3), 0);
  Stage::instance().startFrameLoop();
  EXPECT_EQ(drawnIn(1), 1);
}

// The host may sleep on its events only when stepping could change nothing.
TEST_F(StillStage, TimedWorkIsWhatCanChangeTheScreen) {
  EXPECT_FALSE(Stage::instance().hasTimedWork());
  box->schedule("tick", [](float) {});
  EXPECT_TRUE(Stage::instance().hasTimedWork());
  box->unscheduleAll();
  frames(1);
  EXPECT_FALSE(Stage::instance().hasTimedWork());
  Stage::instance().queueTouch(TouchPhase::Began, 0, {1, 1});
  EXPECT_TRUE(Stage::instance().hasTimedWork());
}

}  // namespace
}  // namespace enginetest
