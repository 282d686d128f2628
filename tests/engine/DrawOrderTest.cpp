/*
 * Checks in which order a frame draws the nodes, which it skips, and what transform and colour
 * reach the renderer. The order tests read the journal that the probes write, while the colour
 * layer tests read the rectangles the renderer recorded. Each test sets the renderer itself,
 * because one of them needs the stage to start without one.
 */
#include "TestSupport.h"

namespace enginetest {
namespace {

using engine::Stage;

class DrawOrderTest : public DrawJournalTest {};

TEST_F(DrawOrderTest, NegativeZBeforeParentAndTiesInArrivalOrder) {
  Stage::instance().setRenderer(&renderer);
  engine::Scene* scene = runNewScene();
  Probe* root = Probe::create("root", &journal);
  scene->addChild(root);
  // The digits in each label are its z and the letters follow the order of adding. Both -1
  // children come before the root, then the root, then a0, c0 and f0 in order of arrival, and d2
  // last.
  root->addChild(Probe::create("a0", &journal), 0);
  root->addChild(Probe::create("b-1", &journal), -1);
  root->addChild(Probe::create("c0", &journal), 0);
  root->addChild(Probe::create("d2", &journal), 2);
  root->addChild(Probe::create("e-1", &journal), -1);
  root->addChild(Probe::create("f0", &journal), 0);

  EXPECT_EQ(draws(), (std::vector<std::string>{"draw b-1", "draw e-1", "draw root", "draw a0",
                                               "draw c0", "draw f0", "draw d2"}));
}

TEST_F(DrawOrderTest, ZChangeKeepsArrivalAmongEquals) {
  Stage::instance().setRenderer(&renderer);
  engine::Scene* scene = runNewScene();
  Probe* a = Probe::create("a", &journal);
  Probe* b = Probe::create("b", &journal);
  Probe* c = Probe::create("c", &journal);
  scene->addChild(a);
  scene->addChild(b);
  scene->addChild(c);

  a->setLocalZOrder(10);
  EXPECT_EQ(draws(), (std::vector<std::string>{"draw b", "draw c", "draw a"}));
  // Back among equals, a goes first again because it was added first. If a change of z counted as
  // a new arrival, the order would be b, c, a.
  a->setLocalZOrder(0);
  EXPECT_EQ(draws(), (std::vector<std::string>{"draw a", "draw b", "draw c"}));
}

TEST_F(DrawOrderTest, HiddenSubtreeIsNotDrawn) {
  Stage::instance().setRenderer(&renderer);
  engine::Scene* scene = runNewScene();
  Probe* shown = Probe::create("shown", &journal);
  Probe* hidden = Probe::create("hidden", &journal);
  // This child is visible itself and is skipped only because its parent is hidden.
  hidden->addChild(Probe::create("under-hidden", &journal));
  hidden->setVisible(false);
  scene->addChild(hidden);
  scene->addChild(shown);

  EXPECT_EQ(draws(), (std::vector<std::string>{"draw shown"}));
}

TEST_F(DrawOrderTest, StepDrawsOnlyWithARenderer) {
  engine::Scene* scene = runNewScene();
  scene->addChild(engine::ColorLayer::create({10, 20, 30, 40}, {5, 6}));
  // Without a renderer the step still runs but begins no frame.
  frames(1);
  EXPECT_EQ(renderer.frames, 0);

  Stage::instance().setRenderer(&renderer);
  frames(1);
  // Taken off before the assertions, since a failing ASSERT leaves the test at once.
  Stage::instance().setRenderer(nullptr);
  ASSERT_EQ(renderer.frames, 1);
  ASSERT_EQ(renderer.rects.size(), 1u);
  EXPECT_EQ(renderer.rects[0].color, (engine::Rgba{10, 20, 30, 40}));
  EXPECT_EQ(renderer.rects[0].destination.size, (engine::Size{5, 6}));
}

TEST_F(DrawOrderTest, ChildrenInheritTransformAndCascadedOpacity) {
  Stage::instance().setRenderer(&renderer);
  engine::Scene* scene = runNewScene();
  engine::Node* parent = engine::Node::create();
  parent->setPosition(100, 50);
  parent->setScale(2);
  parent->setOpacity(128);
  engine::ColorLayer* child = engine::ColorLayer::create({255, 255, 255, 255}, {10, 10});
  child->setPosition(5, 5);
  parent->addChild(child);
  scene->addChild(parent);

  Stage::instance().drawFrame();
  ASSERT_EQ(renderer.rects.size(), 1u);
  // The far corner of the layer: 100 + 2 * (5 + 10) = 130 and 50 + 2 * (5 + 10) = 80.
  const engine::Vec2 corner = renderer.rects[0].transform.apply({10, 10});
  EXPECT_FLOAT_EQ(corner.x, 130);
  EXPECT_FLOAT_EQ(corner.y, 80);
  EXPECT_EQ(renderer.rects[0].color.a, 255) << "opacity does not cascade unless the parent asks";

  parent->setPassOpacity(true);
  Stage::instance().drawFrame();
  // The layer's 255 scaled by the parent's 128 out of 255. Index 0 is from the second frame, as
  // the renderer keeps only the latest one.
  EXPECT_EQ(renderer.rects[0].color.a, 128);
}

}  // namespace
}  // namespace enginetest
