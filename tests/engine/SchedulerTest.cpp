/*
 * Drives node timers by stepping the stage in fixed slices and counting the calls. Timers are
 * keyed by a string per node, and the tests cover intervals, replacing and removing keys, call
 * order and timers made inside a running timer. The callbacks write into locals by reference, so
 * they must not run after their test or loop pass has ended.
 */
#include "TestSupport.h"

namespace enginetest {
namespace {

using namespace engine;

class SchedulerTest : public StageTest {};

struct IntervalCase {
  const char* name;
  float interval;
  float dt;
  int steps;
  std::vector<int> callFrames;
  float elapsedPerCall;
};

TEST_F(SchedulerTest, IntervalTimersFireWithTheTimeSinceTheLastCall) {
  // The 0.03 s case shows that overshoot is dropped: three frames give 0.09, the fourth 0.12 and a
  // call. Counting starts again from zero, so the next call is frame 8; carrying the extra 0.02
  // over would give frame 7.
  const IntervalCase cases[] = {
      {"0.1 s at 0.02 s frames", 0.1f, 0.02f, 16, {5, 10, 15}, 0.1f},
      {"every frame", 0, 0.02f, 3, {1, 2, 3}, 0.02f},
      {"0.1 s at 0.03 s frames", 0.1f, 0.03f, 9, {4, 8}, 0.12f},
      {"interval shorter than a frame", 0.01f, 0.02f, 2, {1, 2}, 0.02f},
  };
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = Node::create();
    std::vector<int> calls;
    std::vector<float> elapsed;
    int frame = 0;
    node->schedule(
        "tick",
        [&](float dt) {
          calls.push_back(frame);
          elapsed.push_back(dt);
        },
        c.interval);
    for (frame = 1; frame <= c.steps; ++frame)
      Stage::instance().step(c.dt);
    EXPECT_EQ(calls, c.callFrames);
    for (float e : elapsed)
      EXPECT_NEAR(e, c.elapsedPerCall, 1e-5);
    // The next case steps the same stage, and a timer left over would write into vectors of this
    // pass that are gone.
    node->unscheduleAll();
  }
}

TEST_F(SchedulerTest, UnscheduleStopsCallsAlsoFromInsideTheCallback) {
  // The handle holds its own reference, so the node can still be asked after its timer is gone and
  // the pool has drained.
  Handle<Node> node(Node::create());
  int calls = 0;
  node->schedule(
      "once",
      [&](float) {
        ++calls;
        node->unschedule("once");
      },
      0.1f);
  frames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, ReschedulingAKeyReplacesIt) {
  Node* node = Node::create();
  int first = 0, second = 0;
  node->schedule(
      "loop", [&](float) { ++first; }, 0.1f);
  // Three frames make 0.06 s, short of the interval, so the first callback is replaced before it
  // is due. The five frames after that make 0.1 s, enough for one call of the second.
  frames(3);
  node->schedule(
      "loop", [&](float) { ++second; }, 0.1f);
  frames(5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, TimersOfDifferentNodesRunInTheOrderTheyWereScheduled) {
  std::vector<std::string> order;
  Node* b = Node::create();
  Node* a = Node::create();
  b->schedule("x", [&](float) { order.push_back("b"); });
  a->schedule("x", [&](float) { order.push_back("a"); });
  b->schedule("y", [&](float) { order.push_back("b2"); });
  frames(1);
  // Nodes run in the order of their first timer, and a node's own timers run together, so "b2"
  // comes before "a" although it was scheduled last.
  EXPECT_EQ(order, (std::vector<std::string>{"b", "b2", "a"}));
}

TEST_F(SchedulerTest, TimerScheduledInsideATimerStartsNextFrame) {
  Node* node = Node::create();
  int inner = 0;
  node->schedule("outer", [&](float) {
    if (!node->isScheduled("inner"))
      node->schedule("inner", [&](float) { ++inner; });
  });
  frames(1);
  EXPECT_EQ(inner, 0);
  frames(1);
  EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTest, TimerScheduledOnALaterNodeInsideATimerStartsNextFrame) {
  Node* first = Node::create();
  Node* later = Node::create();
  int calls = 0;
  first->schedule("outer", [&](float) {
    if (!later->isScheduled("inner"))
      later->schedule("inner", [&](float) { ++calls; });
  });
  // Gives the later node a timer of its own, so its turn still comes after "outer" in the same
  // frame and the freshly added "inner" has to wait.
  later->schedule("busy", [](float) {});
  frames(1);
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, RemovalWithCleanupUnschedules) {
  Scene* scene = runNewScene();
  Node* node = Node::create();
  scene->addChild(node);
  int calls = 0;
  node->schedule("tick", [&](float) { ++calls; });
  frames(2);
  node->removeFromParent();
  frames(2);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace enginetest
