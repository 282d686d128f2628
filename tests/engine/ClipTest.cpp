/*
 * Draws a frame and compares the list of clips pushed, nodes drawn and clips taken off, in the
 * order they happened. Clip entries give x, y, width and height in world space. The fixture
 * installs the renderer before each test, since the stage draws nothing without one.
 */
#include "TestSupport.h"

namespace enginetest {
namespace {

using engine::Stage;

class ClipTest : public DrawJournalTest {
 protected:
  void SetUp() override {
    DrawJournalTest::SetUp();
    Stage::instance().setRenderer(&renderer);
  }

  // The clip covers the content rectangle, so a probe needs both a size and the flag.
  Probe* clipProbe(const std::string& label, engine::Size size) {
    Probe* probe = Probe::create(label, &journal);
    probe->setContentSize(size);
    probe->setClipToContent(true);
    return probe;
  }
};

TEST_F(ClipTest, ClipWrapsTheWholeSubtreeIncludingChildrenBehind) {
  engine::Scene* scene = runNewScene();
  Probe* window = clipProbe("window", {40, 30});
  window->setPosition(10, 20);
  window->addChild(Probe::create("front", &journal), 1);
  // A negative z draws this child before the window itself, so the clip must already be in force
  // by then.
  window->addChild(Probe::create("behind", &journal), -1);
  scene->addChild(window);
  scene->addChild(Probe::create("outside", &journal));

  EXPECT_EQ(draws(), (std::vector<std::string>{"clip 10 20 40 30", "draw behind", "draw window",
                                               "draw front", "unclip", "draw outside"}));
}

TEST_F(ClipTest, ClipRectangleFollowsTheWorldTransform) {
  // The window is 40 by 30 at 100, 50 in its parent. With a centre anchor the corner is 100 - 20 =
  // 80 and 50 - 15 = 35. The clockwise quarter turn points the width downwards, so y runs from 50
  // - 40 = 10 to 50 and x from 100 to 130.
  const struct {
    const char* name;
    engine::Vec2 parentPosition;
    float parentScale;
    engine::Vec2 anchor;
    float rotation;
    const char* pushed;
  } cases[] = {
      {"plain", {0, 0}, 1, {0, 0}, 0, "clip 100 50 40 30"},
      {"scaled parent", {0, 0}, 2, {0, 0}, 0, "clip 200 100 80 60"},
      {"moved parent", {5, 7}, 1, {0, 0}, 0, "clip 105 57 40 30"},
      {"centre anchor", {0, 0}, 1, {0.5f, 0.5f}, 0, "clip 80 35 40 30"},
      // A quarter turn about the lower-left corner: the upright hull of the turned rectangle.
      {"quarter turn", {0, 0}, 1, {0, 0}, 90, "clip 100 10 30 40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stage::instance().reset();
    engine::Scene* scene = runNewScene();
    engine::Node* parent = engine::Node::create();
    parent->setPosition(c.parentPosition);
    parent->setScale(c.parentScale);
    Probe* window = clipProbe("window", {40, 30});
    window->setAnchorPoint(c.anchor);
    window->setPosition(100, 50);
    window->setRotation(c.rotation);
    parent->addChild(window);
    scene->addChild(parent);

    // Six significant digits hide the float dust of the turn.
    EXPECT_EQ(draws(), (std::vector<std::string>{c.pushed, "draw window", "unclip"}));
  }
}

TEST_F(ClipTest, NestedClipsArePushedInsideOut) {
  engine::Scene* scene = runNewScene();
  Probe* outer = clipProbe("outer", {100, 100});
  Probe* inner = clipProbe("inner", {10, 10});
  // The inner rectangle lies wholly within the outer one, so this shows the order of pushing and
  // taking off, not how overlapping clips are cut.
  inner->setPosition(20, 30);
  outer->addChild(inner);
  scene->addChild(outer);

  EXPECT_EQ(draws(), (std::vector<std::string>{"clip 0 0 100 100", "draw outer", "clip 20 30 10 10",
                                               "draw inner", "unclip", "unclip"}));
}

TEST_F(ClipTest, HiddenOrPlainNodesPushNoClip) {
  engine::Scene* scene = runNewScene();
  Probe* hidden = clipProbe("hidden", {10, 10});
  // A hidden node must leave out the push and the unclip together, or the pairs would no longer
  // match.
  hidden->setVisible(false);
  scene->addChild(hidden);
  Probe* turnedOff = clipProbe("plain", {10, 10});
  turnedOff->setClipToContent(false);
  scene->addChild(turnedOff);

  EXPECT_EQ(draws(), (std::vector<std::string>{"draw plain"}));
}

}  // namespace
}  // namespace enginetest
