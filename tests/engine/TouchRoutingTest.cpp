/*
 * Checks which listeners hear a touch or a key release, and in what order. Touches are queued on
 * the stage and delivered by the next step, where the dispatcher asks listeners from the
 * front-most node backwards. A listener that returns true from onBegan claims the touch and gets
 * its later phases; one that also swallows keeps it from those behind. Each listener writes its
 * name into a shared list, so one comparison covers both who was called and when.
 */
#include "TestSupport.h"
#include "engine/core/KeyEvent.h"

namespace enginetest {
namespace {

using namespace engine;

class TouchRoutingTest : public StageTest {
 protected:
  std::vector<std::string> heard;

  // A node with a listener that notes every phase and claims when asked to.
  Node* listeningNode(Node* parent, const std::string& name, int z, bool claims, bool swallows) {
    Node* node = Node::create();
    parent->addChild(node, z);
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(swallows);
    // The callback outlives this function, so the name and the claim flag are captured by value;
    // only the fixture is reached through this.
    listener->onBegan = [this, name, claims](const Touch&, const TouchEvent&) {
      heard.push_back("began " + name);
      return claims;
    };
    listener->onMoved = [this, name](const Touch&, const TouchEvent&) {
      heard.push_back("moved " + name);
    };
    listener->onEnded = [this, name](const Touch&, const TouchEvent&) {
      heard.push_back("ended " + name);
    };
    listener->onCancelled = [this, name](const Touch&, const TouchEvent&) {
      heard.push_back("cancelled " + name);
    };
    Stage::instance().eventDispatcher().addTouchListener(listener, node);
    return node;
  }

  void tap(Vec2 at = {10, 10}) {
    // The three phases share the id 1, which ties them into one touch, and a single step delivers
    // them in order.
    Stage::instance().queueTouch(TouchPhase::Began, 1, at);
    Stage::instance().queueTouch(TouchPhase::Moved, 1, at);
    Stage::instance().queueTouch(TouchPhase::Ended, 1, at);
    frames(1);
  }
};

TEST_F(TouchRoutingTest, FrontMostIsAskedFirstAndSwallowingStops) {
  Scene* scene = runNewScene();
  Node* layer = Node::create();
  scene->addChild(layer);
  listeningNode(layer, "back", 0, true, true);
  // The back node would claim too, but the front one, with the higher z, claims and swallows
  // first, so "back" does not even hear the beginning.
  listeningNode(layer, "front", 1, true, true);

  tap();
  EXPECT_EQ(heard, (std::vector<std::string>{"began front", "moved front", "ended front"}));
}

TEST_F(TouchRoutingTest, DrawingOrderDecidesAcrossTheTree) {
  Scene* scene = runNewScene();
  Node* low = Node::create();
  Node* high = Node::create();
  scene->addChild(high, 5);
  scene->addChild(low, 0);
  // z ranks a node among its siblings, so 99 under the low parent still lies behind -1 under the
  // high one. Equal z goes by order of adding: the later scene child with 5 is drawn over the high
  // parent and asked before its child.
  listeningNode(low, "low-child-z99", 99, false, false);
  listeningNode(high, "high-child-z-1", -1, false, false);
  listeningNode(scene, "scene-child-z5-later", 5, false, false);

  tap();
  EXPECT_EQ(heard, (std::vector<std::string>{"began scene-child-z5-later", "began high-child-z-1",
                                             "began low-child-z99"}));
}

TEST_F(TouchRoutingTest, RefusedOrUnswallowedTouchesGoOn) {
  Scene* scene = runNewScene();
  listeningNode(scene, "back", 0, true, false);
  listeningNode(scene, "middle", 1, true, false);
  // Set to swallow but refusing: swallowing takes effect only with a claim, so the touch goes on.
  // The two behind claim without swallowing, and both get the later phases.
  listeningNode(scene, "front", 2, false, true);

  tap();
  EXPECT_EQ(heard,
            (std::vector<std::string>{"began front", "began middle", "began back", "moved middle",
                                      "moved back", "ended middle", "ended back"}));
}

TEST_F(TouchRoutingTest, HiddenNodesAndNodesOutsideTheSceneAreSkipped) {
  Scene* scene = runNewScene();
  listeningNode(scene, "back", 0, true, true);
  Node* hidden = listeningNode(scene, "hidden", 1, true, true);
  hidden->setVisible(false);
  Node* hiddenParent = Node::create();
  hiddenParent->setVisible(false);
  scene->addChild(hiddenParent, 2);
  listeningNode(hiddenParent, "under-hidden", 0, true, true);
  // In no scene, but still alive in the pool when the touch is delivered, so it is passed over for
  // being outside and not for being gone.
  Node* outside = Node::create();
  listeningNode(outside, "outside", 0, true, true);

  tap();
  EXPECT_EQ(heard, (std::vector<std::string>{"began back", "moved back", "ended back"}));
}

TEST_F(TouchRoutingTest, ListenerRemovedWhileItsNodeLeavesIsNotCalledAgain) {
  Scene* scene = runNewScene();
  Node* back = listeningNode(scene, "back", 0, true, false);
  // The front node takes the back node out of the scene when touched; the back node's
  // listener goes with it, as a node's listeners do when it is removed with clean-up.
  Node* front = Node::create();
  scene->addChild(front, 1);
  TouchListener* remover = TouchListener::create();
  remover->onBegan = [&](const Touch&, const TouchEvent&) {
    heard.push_back("began remover");
    back->removeFromParent();
    // Refuses, so the touch would go on to the back node next. The dispatcher must notice in the
    // middle of its round that this listener has just been removed.
    return false;
  };
  Stage::instance().eventDispatcher().addTouchListener(remover, front);

  tap();
  EXPECT_EQ(heard, (std::vector<std::string>{"began remover"}));
}

TEST_F(TouchRoutingTest, ClaimerLeavingMidTouchGetsNoFurtherPhases) {
  Scene* scene = runNewScene();
  Node* node = listeningNode(scene, "node", 0, true, true);
  Stage::instance().queueTouch(TouchPhase::Began, 1, {1, 1});
  // A frame of its own, so the claim is settled before the node leaves; the moved and ended phases
  // then belong to a claimer that no longer listens.
  frames(1);
  node->removeFromParent();
  Stage::instance().queueTouch(TouchPhase::Moved, 1, {2, 2});
  Stage::instance().queueTouch(TouchPhase::Ended, 1, {2, 2});
  frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"began node"}));
}

TEST_F(TouchRoutingTest, TouchCarriesItsLocations) {
  Scene* scene = runNewScene();
  Node* node = Node::create();
  scene->addChild(node);
  // Holds copies, since the callbacks get a reference and the test reads the values after the
  // step.
  std::vector<Touch> seen;
  TouchListener* listener = TouchListener::create();
  listener->onBegan = [&](const Touch& t, const TouchEvent&) {
    seen.push_back(t);
    // Without the claim neither of the later phases would arrive and the count of three would
    // fail.
    return true;
  };
  listener->onMoved = [&](const Touch& t, const TouchEvent&) { seen.push_back(t); };
  listener->onEnded = [&](const Touch& t, const TouchEvent&) { seen.push_back(t); };
  Stage::instance().eventDispatcher().addTouchListener(listener, node);

  Stage::instance().queueTouch(TouchPhase::Began, 3, {10, 20});
  Stage::instance().queueTouch(TouchPhase::Moved, 3, {15, 25});
  Stage::instance().queueTouch(TouchPhase::Ended, 3, {18, 30});
  frames(1);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].location, (Vec2{18, 30}));
  // previousLocation is where the phase before it was, the move to (15, 25); startLocation stays
  // at the first contact throughout.
  EXPECT_EQ(seen[2].previousLocation, (Vec2{15, 25}));
  EXPECT_EQ(seen[2].startLocation, (Vec2{10, 20}));
}

TEST_F(TouchRoutingTest, KeyReleasesReachEveryListenerInTheScene) {
  Scene* scene = runNewScene();
  std::vector<std::string> released;
  auto listenOn = [&](Node* node, const std::string& name) {
    KeyListener* listener = KeyListener::create();
    // The list is captured by reference and outlives the step, while the name is copied because it
    // ends with the listenOn call.
    listener->onReleased = [&released, name](int code, const KeyEvent&) {
      released.push_back(name + std::to_string(code));
    };
    Stage::instance().eventDispatcher().addKeyListener(listener, node);
  };
  Node* layer = Node::create();
  scene->addChild(layer);
  Node* panel = Node::create();
  scene->addChild(panel, 900);
  listenOn(layer, "layer");
  listenOn(panel, "panel");
  listenOn(Node::create(), "outside");

  Stage::instance().queueKeyReleased(keys::kBack);
  frames(1);
  // Key releases are not claimed: both listeners hear each one, front-most first, so the panel at
  // z 900 leads. The 6 is the code of the back key as it reaches the callback.
  EXPECT_EQ(released, (std::vector<std::string>{"panel6", "layer6"}));

  released.clear();
  // Takes the panel's listeners away while the panel itself stays in the scene, so the second
  // release reaches the layer alone.
  Stage::instance().eventDispatcher().removeListenersOf(panel);
  Stage::instance().queueKeyReleased(keys::kBack);
  frames(1);
  EXPECT_EQ(released, (std::vector<std::string>{"layer6"}));
}

}  // namespace
}  // namespace enginetest
