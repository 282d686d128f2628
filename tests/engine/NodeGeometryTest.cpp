/*
 * Checks how points are converted between a node's own space and the world, and how children are
 * found, added and refused. Here y points up, a positive rotation is clockwise in degrees, and a
 * node's position is where its anchor lands. The conversion table is read both ways, from local to
 * world and back.
 */
#include <cmath>

#include "TestSupport.h"
#include "engine/core/Node.h"

namespace enginetest {
namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

// The fields local and world name the same point. The anchor is a fraction of the size, and the
// nodes have no parent, so position is in world space.
struct ConversionCase {
  const char* name;
  Vec2 position;
  Vec2 anchor;
  Size size;
  float scaleX, scaleY, rotation;
  Vec2 local;
  Vec2 world;
};

// Take the local point minus anchor times size, scale it, turn it, then add the position. For
// "scale about the anchor", (100 - 50, 50 - 25) doubled is (100, 50), and adding (10, 20) gives
// (110, 70). For "turn about the anchor", (50, 0) turns to (0, -50) and lands on (10, -30).
const ConversionCase kCases[] = {
    {"plain offset", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {0, 0}, {10, 20}},
    {"anchor centre is the position",
     {10, 20},
     {0.5f, 0.5f},
     {100, 50},
     1,
     1,
     0,
     {50, 25},
     {10, 20}},
    {"anchor centre, corner", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, {0, 0}, {-40, -5}},
    {"scale about the anchor", {10, 20}, {0.5f, 0.5f}, {100, 50}, 2, 2, 0, {100, 50}, {110, 70}},
    {"clockwise quarter turns x down", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {1, 0}, {0, -1}},
    {"clockwise quarter turns y right", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {0, 1}, {1, 0}},
    {"turn about the anchor", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 90, {100, 25}, {10, -30}},
    {"uneven scale, half turn, far anchor", {0, 0}, {1, 1}, {10, 10}, 2, 3, 180, {0, 0}, {20, 30}},
    {"eighth turn", {0, 0}, {0, 0}, {1, 1}, 1, 1, 45, {1, 0}, {0.70710678f, -0.70710678f}},
    {"negative turn is anticlockwise", {0, 0}, {0, 0}, {1, 1}, 1, 1, -90, {1, 0}, {0, 1}},
};

class NodeGeometryTest : public StageTest {};

TEST_F(NodeGeometryTest, ConvertsBetweenNodeAndWorld) {
  for (const ConversionCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Node* node = Node::create();
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setContentSize(c.size);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);

    const Vec2 world = node->toWorld(c.local);
    EXPECT_NEAR(world.x, c.world.x, 1e-4);
    EXPECT_NEAR(world.y, c.world.y, 1e-4);
    // Starts from the table's world point and not from the computed one, so an error in toWorld
    // cannot cancel itself out.
    const Vec2 back = node->toLocal(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-4);
    EXPECT_NEAR(back.y, c.local.y, 1e-4);
  }
}

TEST_F(NodeGeometryTest, NestedNodesComposeParentFirst) {
  Node* parent = Node::create();
  parent->setPosition(100, 200);
  parent->setScale(2);
  parent->setRotation(90);
  Node* child = Node::create();
  child->setPosition(10, 0);
  parent->addChild(child);

  // The child's offset (10, 0) is doubled to (20, 0), turned clockwise to (0, -20) and added to
  // (100, 200), which gives (100, 180).
  const Vec2 world = child->toWorld({0, 0});
  EXPECT_NEAR(world.x, 100, 1e-4);
  EXPECT_NEAR(world.y, 180, 1e-4);
  const Vec2 local = child->toLocal({100, 180});
  EXPECT_NEAR(local.x, 0, 1e-4);
  EXPECT_NEAR(local.y, 0, 1e-4);
}

TEST_F(NodeGeometryTest, BoundingBoxIsInParentSpace) {
  Node* node = Node::create();
  node->setContentSize({100, 50});
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(200, 300);
  node->setScale(0.5f);
  // Half of 100 by 50 is 50 by 25, and centred on (200, 300) it starts at 200 - 25 and 300 - 12.5.
  EXPECT_EQ(node->boundingBox(), (engine::Rect{{175, 287.5f}, {50, 25}}));
}

TEST_F(NodeGeometryTest, ChildByTagFindsTheFirstInArrivalOrder) {
  Node* parent = Node::create();
  Node* first = Node::create();
  Node* second = Node::create();
  // The node named second is added first and has the higher z, so finding it shows that the search
  // goes by arrival and not by draw order.
  parent->addChild(second, 5, 7);
  parent->addChild(first, -5, 7);
  EXPECT_EQ(parent->childByTag(7), second);
  EXPECT_EQ(parent->childByTag(8), nullptr);
  parent->removeChildByTag(7);
  EXPECT_EQ(parent->childByTag(7), first);
}

TEST_F(NodeGeometryTest, AddingANodeThatHasAParentIsRefused) {
  Node* a = Node::create();
  Node* b = Node::create();
  Node* child = Node::create();
  a->addChild(child);
  // The child stays with its first parent; to move, it has to be removed there first.
  b->addChild(child);
  EXPECT_EQ(child->parent(), a);
  EXPECT_EQ(b->childCount(), 0u);
  // A node cannot be its own child either; the one child counted is the earlier one.
  a->addChild(a);
  EXPECT_EQ(a->childCount(), 1u);
}

}  // namespace
}  // namespace enginetest
