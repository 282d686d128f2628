#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/RefList.h"

namespace engine {

class Renderer;

// Which part of a subtree a drawing walk shows. Inside a cached node (CachedNode.h) the walk
// that fills its picture stops at live children, and the walk of every frame shows only them.
enum class DrawPass { Whole, CachedPart, LivePart };

// What a node hands to the renderer besides its own data: its world transform and the
// colour and opacity after cascading from its ancestors.
struct DrawContext {
  Affine world;
  Rgb color;
  std::uint8_t opacity = 255;
  DrawPass pass = DrawPass::Whole;
};

// A node of the scene graph.
//
// Ownership: a parent holds one reference to each child; parent() is non-owning. The
// action runner and the scheduler hold a reference to a node while it has actions or
// timers; remove with clean-up (the default) stops both and removes the node's event
// listeners (and the runner and the scheduler let go of the nodes at once), so a removed
// subtree is freed once nobody else holds it.
//
// Callback order: when a subtree joins the running scene, onEnter() runs on the subtree's
// root first, then on its children in drawing order (depth first). When it leaves,
// onExit() runs on the root first, then on its children; isRunning() stays true during
// onExit(). Overrides may call the base versions; they do nothing.
//
// Geometry: position is the anchor point's place in the parent's space; the anchor is a
// fraction of the content size; rotation is clockwise in degrees; children are drawn in
// local z-order, equal z in the order they were added.
class Node : public Ref {
 public:
  Node() = default;
  static Node* create();
  virtual bool init() { return true; }

  // Tree.
  void addChild(Node* child, int localZOrder = 0);
  void addChild(Node* child, int localZOrder, int tag);
  void removeChild(Node* child, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  Node* parent() const { return parent_; }
  // Children in the order they were added.
  const RefList<Node>& children() const { return children_; }
  // Children in drawing order: by local z, then by arrival.
  std::vector<Node*> childrenInDrawOrder() const;
  Node* childByTag(int tag) const;
  std::size_t childCount() const { return children_.size(); }

  // Geometry.
  void setPosition(Vec2 position) {
    if (position == position_)
      return;
    position_ = position;
    noteDrawChange();
  }
  void setPosition(float x, float y) { setPosition({x, y}); }
  Vec2 position() const { return position_; }
  void setAnchorPoint(Vec2 anchor) {
    if (anchor == anchor_)
      return;
    anchor_ = anchor;
    noteDrawChange();
  }
  Vec2 anchorPoint() const { return anchor_; }
  virtual void setContentSize(Size size) {
    if (size == contentSize_)
      return;
    contentSize_ = size;
    noteDrawChange();
  }
  Size contentSize() const { return contentSize_; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float sx, float sy) {
    if (sx == scaleX_ && sy == scaleY_)
      return;
    scaleX_ = sx, scaleY_ = sy;
    noteDrawChange();
  }
  void setScaleX(float sx) { setScale(sx, scaleY_); }
  void setScaleY(float sy) { setScale(scaleX_, sy); }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Meaningful when both scales are equal.
  float scale() const { return scaleX_; }
  void setRotation(float degreesClockwise) {
    if (degreesClockwise == rotation_)
      return;
    rotation_ = degreesClockwise;
    noteDrawChange();
  }
  float rotation() const { return rotation_; }

  // A clipping node limits the drawing of itself and its subtree to its content rectangle
  // in world space. Clips nest (the drawn area is their intersection). The rectangle is
  // axis-aligned: exact while the node is not rotated, the upright hull of it otherwise.
  void setClipToContent(bool clips) {
    clipsToContent_ = clips;
    noteDrawChange();
  }
  bool clipsToContent() const { return clipsToContent_; }

  void setVisible(bool visible) {
    if (visible == visible_)
      return;
    visible_ = visible;
    // Shown before or after: the change shows either way.
    noteChange(true);
  }
  bool isVisible() const { return visible_; }
  // Drawn by the stage: this node and every node above it visible, in the running scene.
  bool isShown() const;
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& name() const { return name_; }
  void setLocalZOrder(int z);
  int localZOrder() const { return localZOrder_; }

  // Colour and opacity. A node that cascades passes its own (already cascaded) values on
  // to its children, which multiply them with theirs.
  virtual void setColor(Rgb color) {
    if (color == color_)
      return;
    color_ = color;
    noteDrawChange();
  }
  Rgb color() const { return color_; }
  virtual void setOpacity(std::uint8_t opacity) {
    if (opacity == opacity_)
      return;
    opacity_ = opacity;
    noteDrawChange();
  }
  std::uint8_t opacity() const { return opacity_; }
  void setPassOpacity(bool cascades) {
    cascadesOpacity_ = cascades;
    noteDrawChange();
  }
  bool passesOpacity() const { return cascadesOpacity_; }
  void setPassColor(bool cascades) {
    cascadesColor_ = cascades;
    noteDrawChange();
  }
  bool passesColor() const { return cascadesColor_; }

  // Transforms. "World" is the space of the tree's root (the scene: design points).
  Affine nodeToParent() const;
  Affine nodeToWorld() const;
  Affine worldToNode() const;
  Vec2 toWorld(Vec2 nodePoint) const;
  Vec2 toLocal(Vec2 worldPoint) const;
  // The content rectangle in the parent's space (axis-aligned hull).
  Rect boundingBox() const;

  // Scene membership.
  bool isRunning() const { return running_; }
  virtual void onEnter() {}
  virtual void onExit() {}

  // Actions (see engine/actions). runAction starts the action at once (it reads its start
  // values now) and the next step advances it, also when the node is in no scene.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* actionByTag(int tag) const;
  std::size_t runningActionCount() const;
  void pauseActions();
  void resumeActions();
  bool areActionsPaused() const { return actionsPaused_; }

  // Timers. interval 0 calls every frame; otherwise the callback runs once at least
  // `interval` seconds have gathered, with the seconds since its previous call (or since
  // scheduling). Scheduling a key again replaces it.
  using TimerCallback = std::function<void(float elapsed)>;
  void schedule(const std::string& key, TimerCallback callback, float interval = 0);
  void unschedule(const std::string& key);
  void unscheduleAll();
  bool isScheduled(const std::string& key) const;

  // Stops actions and timers and removes event listeners, for the whole subtree.
  void cleanup();

  // Drawing: the stage calls visit() on the running scene.
  virtual void visit(Renderer& renderer, const DrawContext& parentContext);
  // A node draws only itself; the plain node draws nothing.
  virtual void draw(Renderer& renderer, const DrawContext& context);

  // For a node that stays still while its children change (a board and its pieces): inside a
  // cached node the node itself goes into the cached picture, and its children are drawn
  // afresh every frame, over the whole picture. Outside a cached node it changes nothing.
  void setChildrenLive(bool live) {
    childrenLive_ = live;
    noteDrawChange();
  }
  bool childrenLive() const { return childrenLive_; }

 protected:
  ~Node() override;
  // Tells the cached nodes above that this node now draws differently, and the stage that its
  // next frame differs when the node is shown (it and every node above it visible, in the
  // running scene). Every setter of the engine's nodes calls it; a subclass calls it when it
  // changes what its draw() shows.
  void noteDrawChange() { noteChange(visible_); }

 private:
  friend class Stage;
  // Bookkeeping that the action runner, the scheduler and the event dispatcher keep on the node.
  friend class ActionRunner;
  friend class Scheduler;
  friend class EventDispatcher;
  friend class CachedNode;
  struct Timer {
    std::string key;
    TimerCallback callback;
    float interval = 0;
    double elapsed = 0;
    bool cancelled = false;
  };
  std::vector<Handle<Action>>& actionList() { return actions_; }
  std::vector<std::shared_ptr<Timer>>& timerList() { return timers_; }
  // As noteDrawChange, with this node counted as visible or not.
  void noteChange(bool selfVisible);
  void noteListenerAdded() { ++listenerCount_; }
  void noteListenerRemoved() { --listenerCount_; }

  void enterTree();
  void exitTree();
  // This node's world transform, colour and opacity under the parent's.
  DrawContext contextFor(const DrawContext& parentContext) const;
  void attach(Node* child, int localZOrder);
  void detach(Node* child, bool cleanup);

  Node* parent_ = nullptr;  // non-owning
  RefList<Node> children_;
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  bool running_ = false;
  bool cascadesOpacity_ = false;
  bool cascadesColor_ = false;
  bool actionsPaused_ = false;
  bool clipsToContent_ = false;
  bool childrenLive_ = false;
  bool isCache_ = false;     // a CachedNode
  bool cacheDirty_ = false;  // of a CachedNode: something below it changed
  int tag_ = -1;
  int localZOrder_ = 0;
  std::uint64_t arrival_ = 0;
  Rgb color_;
  std::uint8_t opacity_ = 255;
  int listenerCount_ = 0;
  std::string name_;
  std::vector<Handle<Action>> actions_;
  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
