/*
 * Checks by counts how the engine's list, map and handle take and give back references. Each node
 * starts with one reference, which the autorelease pool holds until it drains, so expected counts
 * are that one plus one per entry or handle. The last test turns to creation itself and expects a
 * failed init to leave neither an object nor a pool entry.
 */
#include "TestSupport.h"
#include "engine/core/RefIntMap.h"
#include "engine/core/RefList.h"

namespace enginetest {
namespace {

using namespace engine;

class RefContainersTest : public StageTest {};

TEST_F(RefContainersTest, ListHoldsOneReferencePerEntry) {
  Node* node = Node::create();
  {
    RefList<Node> list;
    list.pushBack(node);
    list.pushBack(node);
    EXPECT_EQ(node->refCount(), 3);
    RefList<Node> copy = list;
    EXPECT_EQ(node->refCount(), 5);
    // Drops one of the two equal entries, so 5 becomes 4; the copy keeps its own two.
    list.eraseObject(node);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(node->refCount(), 4);
    list.pushBack(nullptr);
    EXPECT_EQ(list.size(), 1u);
  }
  EXPECT_EQ(node->refCount(), 1);
}

TEST_F(RefContainersTest, MapDropsTheOldEntryOnReplace) {
  Node* a = Node::create();
  Node* b = Node::create();
  RefIntMap<Node> map;
  // The key is 8 * 17 + 8 = 144, the number looked up below.
  map.insert(8 * 17 + 8, a);
  EXPECT_EQ(a->refCount(), 2);
  map.insert(8 * 17 + 8, b);
  EXPECT_EQ(a->refCount(), 1);
  EXPECT_EQ(b->refCount(), 2);
  EXPECT_EQ(map.at(144), b);
  EXPECT_EQ(map.at(0), nullptr);
  map.insert(3, a);
  EXPECT_EQ(map.keys(), (std::vector<int>{3, 144}));
  map.clear();
  EXPECT_EQ(a->refCount(), 1);
  EXPECT_EQ(b->refCount(), 1);
}

TEST_F(RefContainersTest, HandleKeepsAnAutoreleasedObjectPastTheDrain) {
  Handle<Node> kept(Node::create());
  AutoreleasePool::instance().drain();
  EXPECT_EQ(kept->refCount(), 1);
  Handle<Node> other = kept;
  EXPECT_EQ(kept->refCount(), 2);
  other.reset();
  EXPECT_EQ(kept->refCount(), 1);
}

TEST_F(RefContainersTest, FailedSetupLeavesNothing) {
  struct Failing : Node {
    bool init() override { return false; }
  };
  EXPECT_EQ(createAutoreleased<Failing>(), nullptr);
  EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

}  // namespace
}  // namespace enginetest
