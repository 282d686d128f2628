/*
 * Steps the engine's stage frame by frame and checks when actions end and where they leave their
 * node. The expected counts rest on 50 frames a second, so an action of 0.3 s takes 15 frames.
 * Most tests run an action on a node, advance a chosen number of frames and read position, scale
 * or the running action count. Others cover clean-up on removal, pausing, stopping, and actions
 * started from inside a callback.
 */
#include <functional>

#include "TestSupport.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace enginetest {
namespace {

using namespace engine;

class ActionTest : public StageTest {
 protected:
  // Frames stepped until the node has no action left; -1 if it never finishes.
  static int framesUntilIdle(Node* node, int limit = 1000) {
    // Steps before it looks, so an action that ends in the first frame gives 1, not 0.
    for (int frame = 1; frame <= limit; ++frame) {
      Stage::instance().step(kFrame);
      if (node->runningActionCount() == 0)
        return frame;
    }
    return -1;
  }
};

// One hop of a move: a pause, a glide while swelling and shrinking, a click.
Action* hop(Vec2 to, int* clicks) {
  // The pause of 0.15 s and the glide of 0.3 s make 0.45 s; the two scalings of 0.15 s each fill
  // the glide exactly, so the node is back at scale 1 when it arrives. The counter is kept by
  // pointer and must outlive the action.
  return Sequence::create(
      {Delay::create(0.15f),
       Spawn::create({MoveTo::create(0.3f, to), Sequence::create({ScaleTo::create(0.15f, 1.4f),
                                                                  ScaleTo::create(0.15f, 1.0f)})}),
       CallBack::create([clicks] { ++*clicks; })});
}

// make is a function so that each action is created only when its row is run.
struct EndCase {
  const char* name;
  std::function<Action*()> make;
  int endFrame;
  Vec2 position;
  float scale;
  float rotation;
};

TEST_F(ActionTest, ActionsEndOnTheirFrameWithTheirEndValues) {
  // Static so that the lambdas below can use it without a capture.
  static int clicks = 0;
  // A duration that is no whole number of frames ends on the next one: 0.15 s is 7.5 frames and
  // ends on 8, 0.45 s is 22.5 and ends on 23. Two hops end on 45, not 46, so the half frame left
  // over from the first must carry into the second. A zero delay still takes one frame.
  const EndCase cases[] = {
      {"move-to 0.3 s",
       [] {
         return MoveTo::create(0.3f, {30, -60});
       },
       15,
       {30, -60},
       1,
       0},
      {"scale-to 0.15 s", [] { return ScaleTo::create(0.15f, 1.4f); }, 8, {0, 0}, 1.4f, 0},
      {"rotate-by 1 s", [] { return RotateBy::create(1.0f, 60); }, 50, {0, 0}, 1, 60},
      {"delay 0.1 s", [] { return Delay::create(0.1f); }, 5, {0, 0}, 1, 0},
      {"zero delay", [] { return Delay::create(0); }, 1, {0, 0}, 1, 0},
      {"hop of 0.45 s",
       [] {
         return hop({55, 51}, &clicks);
       },
       23,
       {55, 51},
       1,
       0},
      {"two hops, 0.9 s",
       [] {
         return Sequence::create({hop({10, 0}, &clicks), hop({20, 0}, &clicks)});
       },
       45,
       {20, 0},
       1,
       0},
      {"deal of the third piece: 0.6 s",
       [] {
         // 0.3 + 0.1 * 2 is a wait of 0.5 s; with the move of 0.1 s that makes 0.6 s, or 30
         // frames.
         return Sequence::create({Delay::create(0.3f + 0.1f * 2), MoveTo::create(0.1f, {5, 5})});
       },
       30,
       {5, 5},
       1,
       0},
      {"spawn ends with the longest",
       [] {
         // The move is over after 5 frames, but the spawn stays until the rotation ends on frame
         // 10.
         return Spawn::create({MoveTo::create(0.1f, {1, 1}), RotateBy::create(0.2f, 90)});
       },
       10,
       {1, 1},
       1,
       90},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Handle<Node> node(Node::create());
    node->runAction(c.make());
    EXPECT_EQ(framesUntilIdle(node.get()), c.endFrame);
    EXPECT_NEAR(node->position().x, c.position.x, 1e-4);
    EXPECT_NEAR(node->position().y, c.position.y, 1e-4);
    EXPECT_NEAR(node->scale(), c.scale, 1e-5);
    EXPECT_NEAR(node->rotation(), c.rotation, 1e-4);
  }
}

TEST_F(ActionTest, HopCallBackRunsOnTheFrameTheGlideEnds) {
  int clicks = 0;
  Handle<Node> node(Node::create());
  node->runAction(hop({100, 0}, &clicks));
  // 22 frames are 0.44 s, just short of the hop's 0.45 s; the 23rd passes it, and the callback
  // runs in that same frame.
  frames(22);
  EXPECT_EQ(clicks, 0);
  EXPECT_LT(node->position().x, 100);
  EXPECT_GT(node->scale(), 1.0f) << "half-way through the shrink";
  frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(node->position().x, 100);
}

TEST_F(ActionTest, ANodeRemovedWithCleanUpLeavesTheRunnerAndTheSchedulerAtOnce) {
  engine::Scene* scene = runNewScene();
  // The handle keeps the parent, and with it the child, alive through the removal, so both can be
  // used again below.
  engine::Handle<engine::Node> parent(engine::Node::create());
  engine::Node* child = engine::Node::create();
  parent->addChild(child);
  scene->addChild(parent.get());
  child->runAction(engine::MoveTo::create(10, {1, 1}));
  child->schedule("tick", [](float) {});
  // The work belongs to the child while the parent is the one removed, so the counts dropping to 0
  // show that clean-up reaches the nodes below.
  EXPECT_EQ(engine::Stage::instance().actionRunner().activeNodeCount(), 1u);
  EXPECT_EQ(engine::Stage::instance().scheduler().activeNodeCount(), 1u);
  parent->removeFromParent();
  EXPECT_EQ(engine::Stage::instance().actionRunner().activeNodeCount(), 0u);
  EXPECT_EQ(engine::Stage::instance().scheduler().activeNodeCount(), 0u);
  // Without clean-up the work stays with the node.
  scene->addChild(parent.get());
  child->runAction(engine::MoveTo::create(10, {1, 1}));
  parent->removeFromParent(false);
  EXPECT_EQ(engine::Stage::instance().actionRunner().activeNodeCount(), 1u);
}

TEST_F(ActionTest, MoveToInterpolatesFromWhereTheNodeWasWhenRun) {
  Node* node = Node::create();
  node->setPosition(100, 0);
  node->runAction(MoveTo::create(1.0f, {200, 100}));
  node->setPosition(0, 0);  // too late: the start was taken when the action was run
  frames(25);
  // Half of the way from 100 to 200 is 150; a start taken after the second setPosition would have
  // given 100.
  EXPECT_NEAR(node->position().x, 150, 1e-3);
  EXPECT_NEAR(node->position().y, 50, 1e-3);
}

TEST_F(ActionTest, PauseFreezesMidFlightAndResumeContinues) {
  Handle<Node> node(Node::create());
  node->runAction(MoveTo::create(1.0f, {100, 0}));
  frames(25);
  ASSERT_NEAR(node->position().x, 50, 1e-3);

  node->pauseActions();
  // Longer than the 25 frames the move still needs, so a pause that did not hold would show.
  frames(40);
  EXPECT_NEAR(node->position().x, 50, 1e-3);
  EXPECT_EQ(node->runningActionCount(), 1u);

  node->resumeActions();
  // 25 frames before the pause and 24 now make 49 of 50, so the move must end on exactly the next
  // frame.
  frames(24);
  EXPECT_LT(node->position().x, 100);
  frames(1);
  EXPECT_FLOAT_EQ(node->position().x, 100);
  EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTest, PausingOneNodeLeavesOthersRunning) {
  // The handles keep the nodes: a node that nobody holds goes when its last action ends.
  Handle<Node> paused(Node::create());
  Handle<Node> running(Node::create());
  paused->runAction(MoveTo::create(0.2f, {10, 0}));
  running->runAction(MoveTo::create(0.2f, {10, 0}));
  paused->pauseActions();
  frames(10);
  EXPECT_FLOAT_EQ(paused->position().x, 0);
  EXPECT_FLOAT_EQ(running->position().x, 10);
}

TEST_F(ActionTest, RepeatForeverPulsesWithoutDrift) {
  Node* node = Node::create();
  node->setScale(1.1f);
  node->runAction(RepeatForever::create(
      Sequence::create({ScaleTo::create(0.3f, 1.0f), ScaleTo::create(0.3f, 1.1f)})));
  // Each scaling lasts 15 frames, so every check falls on its end. Over 20 cycles, 600 frames, any
  // time lost or gained per round would add up and break the tolerance.
  for (int cycle = 0; cycle < 20; ++cycle) {
    frames(15);
    EXPECT_NEAR(node->scale(), 1.0f, 1e-5) << "cycle " << cycle;
    frames(15);
    EXPECT_NEAR(node->scale(), 1.1f, 1e-5) << "cycle " << cycle;
  }
  EXPECT_EQ(node->runningActionCount(), 1u);
}

TEST_F(ActionTest, StopAllActionsEndsEverythingAtOnce) {
  int calls = 0;
  Handle<Node> node(Node::create());
  node->runAction(Sequence::create({Delay::create(0.1f), CallBack::create([&] { ++calls; })}));
  node->runAction(MoveTo::create(1.0f, {100, 0}));
  // The callback was due on frame 5, so stopping after 2 frames comes before it.
  frames(2);
  node->stopAllActions();
  // Stopping leaves the node where it is, rather than jumping to the end of the move.
  const float x = node->position().x;
  frames(100);
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(node->position().x, x);
}

TEST_F(ActionTest, CallBackThatStopsItsSequenceEndsIt) {
  int after = 0;
  Node* node = Node::create();
  // The first callback stops the sequence it is itself part of; the second must not run, neither
  // in the same frame nor in a later one.
  node->runAction(Sequence::create(
      {CallBack::create([node] { node->stopAllActions(); }), CallBack::create([&] { ++after; })}));
  frames(3);
  EXPECT_EQ(after, 0);
}

TEST_F(ActionTest, ActionRunFromACallBackStartsOnTheNextFrame) {
  Handle<Node> node(Node::create());
  node->runAction(CallBack::create([n = node.get()] {
    n->runAction(MoveTo::create(0.04f, {10, 0}));
  }));
  // This frame only runs the callback. The move of 0.04 s then needs two frames of its own, so it
  // ends on the third.
  frames(1);
  EXPECT_FLOAT_EQ(node->position().x, 0);
  frames(2);
  EXPECT_FLOAT_EQ(node->position().x, 10);
}

// The other node already has an action and comes later in the runner's order, so a careless
// runner would advance the new action in the frame it was run.
TEST_F(ActionTest, ActionRunFromACallBackOnALaterNodeStartsOnTheNextFrame) {
  Handle<Node> first(Node::create());
  Handle<Node> later(Node::create());
  // The long delays put both nodes into the runner, first before later, ahead of the callback.
  first->runAction(Delay::create(1.0f));
  later->runAction(Delay::create(1.0f));
  first->runAction(CallBack::create([n = later.get()] {
    n->runAction(MoveTo::create(0.04f, {10, 0}));
  }));
  frames(1);
  EXPECT_FLOAT_EQ(later->position().x, 0);
  frames(1);
  // One of the move's two frames has passed, half of 10. A start in the callback's own frame would
  // already show 10 here.
  EXPECT_FLOAT_EQ(later->position().x, 5);
  frames(1);
  EXPECT_FLOAT_EQ(later->position().x, 10);
}

TEST_F(ActionTest, ActionOnANodeOutsideAnySceneRunsWhenStepped) {
  Handle<Node> node(Node::create());
  node->runAction(MoveTo::create(0.1f, {10, 0}));
  EXPECT_FALSE(node->isRunning());
  frames(5);
  EXPECT_FLOAT_EQ(node->position().x, 10);

  node->runAction(MoveTo::create(0.1f, {20, 0}));
  // The move was started outside any scene and must go on after the node joins one, taking its 5
  // frames as before.
  runNewScene()->addChild(node.get());
  frames(5);
  EXPECT_FLOAT_EQ(node->position().x, 20);
}

}  // namespace
}  // namespace enginetest
