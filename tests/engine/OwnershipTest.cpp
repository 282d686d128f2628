/*
 * Checks that nodes can be removed and freed from inside the engine's own step, by an action, a
 * touch handler or a timer that belongs to the node going away. Removal without cleanup and a full
 * reset are covered too. A raw pointer may dangle once its node is removed, so the tests look for
 * "gone" entries in the journal instead of asking the probe.
 */
#include <algorithm>

#include "TestSupport.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"

namespace enginetest {
namespace {

using namespace engine;

// Each case builds a small tree under a running scene in which a call-back removes nodes,
// then steps; ASan and LSan catch a use after free or a leak. The journal shows that every
// probe was destroyed exactly once.
class OwnershipTest : public StageTest {
 protected:
  // Probes keep a pointer to this and write to it when they are destroyed, so it must outlive
  // them.
  std::vector<std::string> journal;

  // Compares whole entries: 0 means still alive, 1 destroyed once, and more than 1 destroyed
  // again.
  int gone(const std::string& name) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), "gone " + name));
  }
};

TEST_F(OwnershipTest, CallBackRemovesItsOwnNode) {
  Scene* scene = runNewScene();
  Probe* toast = Probe::create("toast", &journal);
  scene->addChild(toast, 999);
  // The move after the call-back is still to come when the node goes, so the sequence has to stop
  // without touching the node again.
  toast->runAction(Sequence::create({Delay::create(0.1f),
                                     CallBack::create([toast] { toast->removeFromParent(); }),
                                     MoveTo::create(1, {5, 5})}));
  frames(5);
  EXPECT_EQ(gone("toast"), 1);
  EXPECT_EQ(scene->childCount(), 0u);
  // Steps on after the removal, so that anything left running for the freed node would show
  // itself.
  frames(5);
}

TEST_F(OwnershipTest, CallBackRemovesSiblingsThatHaveActions) {
  Scene* scene = runNewScene();
  Node* board = Node::create();
  scene->addChild(board);
  for (int i = 0; i < 3; ++i) {
    Probe* piece = Probe::create("piece" + std::to_string(i), &journal);
    board->addChild(piece);
    // Endless, so each piece still has an action under way when it is removed.
    piece->runAction(RepeatForever::create(MoveTo::create(0.1f, {1, 1})));
  }
  Probe* remover = Probe::create("remover", &journal);
  board->addChild(remover);
  // This also removes the remover, whose own action is running at that moment.
  remover->runAction(CallBack::create([board] { board->removeAllChildren(); }));
  frames(2);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(gone("piece" + std::to_string(i)), 1);
  EXPECT_EQ(gone("remover"), 1);
}

TEST_F(OwnershipTest, TouchHandlerRemovesItsNode) {
  Scene* scene = runNewScene();
  Probe* button = Probe::create("button", &journal);
  scene->addChild(button);
  TouchListener* listener = TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onBegan = [button](const Touch&, const TouchEvent&) {
    button->removeFromParent();
    return true;
  };
  // Must not run: the handler above takes the touch by returning true, but its node is gone before
  // the touch ends.
  listener->onEnded = [this](const Touch&, const TouchEvent&) {
    journal.push_back("ended after removal");
  };
  Stage::instance().eventDispatcher().addTouchListener(listener, button);
  // Both phases are queued before the single frame, so the end of the touch is handled in the same
  // step as the removal.
  Stage::instance().queueTouch(TouchPhase::Began, 1, {0, 0});
  Stage::instance().queueTouch(TouchPhase::Ended, 1, {0, 0});
  frames(1);
  EXPECT_EQ(gone("button"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "ended after removal"), 0);
  EXPECT_EQ(Stage::instance().eventDispatcher().listenerCount(), 0u);
}

TEST_F(OwnershipTest, TimerRemovesItsNode) {
  Scene* scene = runNewScene();
  Probe* layer = Probe::create("layer", &journal);
  scene->addChild(layer);
  // The first call removes the node that the captured pointer names, so a second call would use
  // freed memory.
  layer->schedule(
      "loop", [layer](float) { layer->removeFromParent(); }, 0.1f);
  frames(10);
  EXPECT_EQ(gone("layer"), 1);
}

TEST_F(OwnershipTest, NodeFreedWithoutCleanupTakesItsListenersAlong) {
  Scene* scene = runNewScene();
  Probe* node = Probe::create("node", &journal);
  scene->addChild(node);
  TouchListener* listener = TouchListener::create();
  listener->onBegan = [](const Touch&, const TouchEvent&) { return true; };
  Stage::instance().eventDispatcher().addTouchListener(listener, node);
  // No cleanup is asked for, so it is the destruction of the node that has to take the listener
  // out.
  node->removeFromParent(false);
  frames(1);
  EXPECT_EQ(gone("node"), 1);
  EXPECT_EQ(Stage::instance().eventDispatcher().listenerCount(), 0u);
  // A listener left behind would be offered this touch for a node that no longer exists.
  Stage::instance().queueTouch(TouchPhase::Began, 1, {0, 0});
  frames(1);
}

TEST_F(OwnershipTest, RemovedWithoutCleanupKeepsActionsAndCanComeBack) {
  Scene* scene = runNewScene();
  Node* holder = Node::create();
  // Keeps the node alive while it is outside the scene; without it the removal could free the
  // holder.
  Handle<Node> keep(holder);
  scene->addChild(holder);
  holder->runAction(MoveTo::create(0.1f, {10, 0}));
  holder->removeFromParent(false);
  frames(5);
  // The move was finished outside the scene, so the action was neither stopped nor paused by the
  // removal.
  EXPECT_FLOAT_EQ(holder->position().x, 10);
  scene->addChild(holder);
  EXPECT_TRUE(holder->isRunning());
}

TEST_F(OwnershipTest, ResetFreesEverything) {
  Scene* scene = runNewScene();
  Probe* forever = Probe::create("forever", &journal);
  scene->addChild(forever);
  forever->runAction(RepeatForever::create(Delay::create(0.1f)));
  // Never added to a scene, so freeing the scene does not account for it; the reset also has to
  // let go of its action and its timer.
  Probe* orphan = Probe::create("orphan", &journal);
  orphan->runAction(RepeatForever::create(Delay::create(0.1f)));
  orphan->schedule("t", [](float) {});
  frames(3);
  resetAll();
  // No frame runs after the reset, so both probes must be gone by the time that call returns.
  EXPECT_EQ(gone("forever"), 1);
  EXPECT_EQ(gone("orphan"), 1);
}

}  // namespace
}  // namespace enginetest
