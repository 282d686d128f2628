/*
 * Keeps the scene tree and runs what hangs on its nodes: entering and leaving the scene, actions,
 * timers and drawing. attach() and detach() keep the child list and the plain parent_ pointer in
 * step. Changes travel up the parents through noteChange(), which marks cached pictures and asks
 * for a frame; visit() travels down, handing each child a context with the combined transform.
 * Handlers may alter the tree during a walk, hence the handles and copied lists. Actions and
 * timers live on the node, while the stage's runner and scheduler are told which nodes have some.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Action.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
std::uint64_t nextArrival() {
  static std::uint64_t counter = 0;
  return ++counter;
}

// Treats 255 as one: 255 leaves the other value unchanged, and 128 with 128 gives 16384 / 255 =
// 64, rounded down. The product is an int, so it does not wrap at 256.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>(a * b / 255);
}
}  // namespace

Node* Node::create() {
  return createAutoreleased<Node>();
}

Node::~Node() {
  // A child can outlive this node through another reference, so its back pointer must not stay
  // set.
  for (Node* child : children_)
    child->parent_ = nullptr;
  // Listeners point to their node without owning it, so they have to go before it does.
  if (listenerCount_ > 0)
    Stage::instance().eventDispatcher().removeListenersOf(this);
}

void Node::addChild(Node* child, int localZOrder) {
  if (!child)
    return;
  attach(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child)
    return;
  child->setTag(tag);
  attach(child, localZOrder);
}

void Node::attach(Node* child, int localZOrder) {
  if (child->parent_ || child == this) {
    Log::warn("engine", "a node that already has a parent was added again; ignored");
    return;
  }
  child->localZOrder_ = localZOrder;
  // A fresh number on every attach puts a re-added child in front of its siblings with the same z.
  child->arrival_ = nextArrival();
  child->parent_ = this;
  children_.pushBack(child);
  child->noteDrawChange();
  if (running_)
    child->enterTree();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this)
    return;
  detach(child, cleanup);
}

void Node::detach(Node* child, bool cleanup) {
  // The list may hold the last reference, and the child is still needed through its exit and
  // cleanup. The parent link is cut last, so onExit() can still reach the parent.
  Handle<Node> keep(child);
  child->noteDrawChange();
  if (child->running_)
    child->exitTree();
  if (cleanup)
    child->cleanup();
  child->parent_ = nullptr;
  children_.eraseObject(child);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_)
    parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // detach() erases from children_, so the loop runs over a copy; the parent check skips a child
  // that a handler has already moved or removed.
  const RefList<Node> old = children_;
  for (Node* child : old) {
    if (child->parent_ == this)
      detach(child, cleanup);
  }
}

void Node::removeChildByTag(int tag, bool cleanup) {
  removeChild(childByTag(tag), cleanup);
}

std::vector<Node*> Node::childrenInDrawOrder() const {
  std::vector<Node*> sorted(children_.begin(), children_.end());
  std::sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_)
      return a->localZOrder_ < b->localZOrder_;
    return a->arrival_ < b->arrival_;
  });
  return sorted;
}

Node* Node::childByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag)
      return child;
  }
  return nullptr;
}

void Node::setLocalZOrder(int z) {
  localZOrder_ = z;
  noteDrawChange();
}

// Climbs to the root with two flags that can only turn from true to false: whether cached pictures
// above are affected, and whether the change can be seen. Once both are false nothing further up
// matters, so the walk stops early.
void Node::noteChange(bool selfVisible) {
  bool marksCaches = true;
  bool shown = selfVisible;
  const Node* top = this;
  for (const Node* child = this; child->parent_ != nullptr; child = child->parent_) {
    Node* above = child->parent_;
    top = above;
    shown = shown && above->visible_;
    // What live children show is drawn every frame; no picture above holds it.
    if (above->childrenLive_)
      marksCaches = false;
    // Outer cached nodes hold the inner one's picture, so the walk goes on.
    if (marksCaches && above->isCache_)
      above->cacheDirty_ = true;
    if (!marksCaches && !shown)
      return;
  }
  // A hidden node, or one outside the running scene, changes nothing on screen (a selection
  // ring that turns while hidden keeps no frame coming).
  if (shown && top->running_)
    Stage::instance().requestDraw();
}

bool Node::isShown() const {
  const Node* top = this;
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (!node->visible_)
      return false;
    top = node;
  }
  return top->running_;
}

// Applied from right to left: anchor to origin, scale, rotate, then move. With size 100 x 50,
// anchor (0.5, 0.5) and position (200, 100), the node point (50, 25) goes to (0, 0) and ends at
// (200, 100).
Affine Node::nodeToParent() const {
  const Vec2 anchorInPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  return Affine::translation(position_.x, position_.y) * Affine::clockwiseRotation(rotation_) *
         Affine::scaling(scaleX_, scaleY_) *
         Affine::translation(-anchorInPoints.x, -anchorInPoints.y);
}

Affine Node::nodeToWorld() const {
  Affine result = nodeToParent();
  for (const Node* p = parent_; p; p = p->parent_)
    result = p->nodeToParent() * result;
  return result;
}

Affine Node::worldToNode() const {
  return nodeToWorld().inverted();
}

Vec2 Node::toWorld(Vec2 nodePoint) const {
  return nodeToWorld().apply(nodePoint);
}

Vec2 Node::toLocal(Vec2 worldPoint) const {
  return worldToNode().apply(worldPoint);
}

Rect Node::boundingBox() const {
  return nodeToParent().applyToRect({{0, 0}, contentSize_});
}

void Node::enterTree() {
  if (running_)
    return;
  Handle<Node> keep(this);
  // Set before onEnter() so that a child added there enters at once through attach(); the loop
  // below then finds it running and its enterTree() returns.
  running_ = true;
  onEnter();
  for (Node* child : childrenInDrawOrder()) {
    Handle<Node> keepChild(child);
    if (child->parent_ == this && running_)
      child->enterTree();
  }
}

// The flag is cleared only after this node and its children have left, so exit handlers still see
// the node as running.
void Node::exitTree() {
  if (!running_)
    return;
  Handle<Node> keep(this);
  onExit();
  for (Node* child : childrenInDrawOrder()) {
    Handle<Node> keepChild(child);
    if (child->parent_ == this)
      child->exitTree();
  }
  running_ = false;
}

// The node need not be in the running scene: the runner is told about it either way.
Action* Node::runAction(Action* action) {
  if (!action)
    return nullptr;
  actions_.emplace_back(action);
  action->start(this);
  Stage::instance().actionRunner().activate(this);
  return action;
}

void Node::stopAllActions() {
  std::vector<Handle<Action>> old;
  // The list is emptied first, so whatever stop() leads to cannot disturb the loop.
  old.swap(actions_);
  for (auto& action : old)
    action->stop();
}

void Node::stopAction(Action* action) {
  auto found = std::find(actions_.begin(), actions_.end(), action);
  if (found == actions_.end())
    return;
  // Erasing may drop the last reference before stop() is called.
  Handle<Action> keep = *found;
  actions_.erase(found);
  keep->stop();
}

void Node::stopActionByTag(int tag) {
  if (Action* action = actionByTag(tag))
    stopAction(action);
}

// When several actions share a tag the one run earliest is found, so stopActionByTag() stops one
// per call.
Action* Node::actionByTag(int tag) const {
  for (const auto& action : actions_) {
    if (action->tag() == tag)
      return action.get();
  }
  return nullptr;
}

std::size_t Node::runningActionCount() const {
  return actions_.size();
}

// Only a flag that the runner reads; progress stays where it is, and actions run meanwhile wait
// too.
void Node::pauseActions() {
  actionsPaused_ = true;
}

void Node::resumeActions() {
  actionsPaused_ = false;
}

void Node::schedule(const std::string& key, TimerCallback callback, float interval) {
  // A key names one timer per node, so scheduling it again replaces the old timer and starts
  // afresh.
  unschedule(key);
  auto timer = std::make_shared<Timer>();
  timer->key = key;
  timer->callback = std::move(callback);
  timer->interval = interval < 0 ? 0 : interval;
  timers_.push_back(std::move(timer));
  Stage::instance().scheduler().activate(this);
}

// Timers are shared, so the flag is set before the entry goes: another holder can still see that
// the timer was cancelled.
void Node::unschedule(const std::string& key) {
  auto found =
      std::find_if(timers_.begin(), timers_.end(), [&](const auto& t) { return t->key == key; });
  if (found == timers_.end())
    return;
  (*found)->cancelled = true;
  timers_.erase(found);
}

void Node::unscheduleAll() {
  for (auto& timer : timers_)
    timer->cancelled = true;
  timers_.clear();
}

bool Node::isScheduled(const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) { return t->key == key; });
}

void Node::cleanup() {
  // The runner's reference may be the last one, and release() below would then destroy the node
  // midway.
  Handle<Node> keep(this);
  stopAllActions();
  unscheduleAll();
  // A node taken out for good goes with its parent, not a frame later (a loop of board loads
  // without frames would otherwise pile up every removed piece's turning selection ring).
  Stage::instance().actionRunner().release(this);
  Stage::instance().scheduler().release(this);
  if (listenerCount_ > 0)
    Stage::instance().eventDispatcher().removeListenersOf(this);
  const RefList<Node> kids = children_;
  for (Node* child : kids)
    child->cleanup();
}

// The transform always combines with the parent's, but colour and opacity do so only if the parent
// cascades them: opacity 128 under 128 becomes 64, otherwise it stays 128.
DrawContext Node::contextFor(const DrawContext& parentContext) const {
  DrawContext context;
  context.world = parentContext.world * nodeToParent();
  context.color = color_;
  context.opacity = opacity_;
  context.pass = parentContext.pass;
  if (parent_ && parent_->cascadesColor_) {
    context.color = {multiply(color_.r, parentContext.color.r),
                     multiply(color_.g, parentContext.color.g),
                     multiply(color_.b, parentContext.color.b)};
  }
  if (parent_ && parent_->cascadesOpacity_)
    context.opacity = multiply(opacity_, parentContext.opacity);
  return context;
}

void Node::visit(Renderer& renderer, const DrawContext& parentContext) {
  if (!visible_)
    return;
  const DrawContext context = contextFor(parentContext);
  // Live children split the walks inside a cached node: the picture gets this node without
  // its children, the frame gets the children whole.
  const bool drawsSelf = context.pass != DrawPass::LivePart;
  const bool visitsChildren = !(childrenLive_ && context.pass == DrawPass::CachedPart);
  DrawContext childContext = context;
  if (childrenLive_)
    childContext.pass = DrawPass::Whole;

  Handle<Node> keep(this);
  if (clipsToContent_)
    renderer.pushClip(context.world.applyToRect({{0, 0}, contentSize_}));
  const std::vector<Node*> sorted = visitsChildren ? childrenInDrawOrder() : std::vector<Node*>();
  // The index carries on from the first loop to the second, which relies on the sorted order:
  // children with z -1, 0 and 2 give -1, this node, 0, 2.
  std::size_t i = 0;
  for (; i < sorted.size() && sorted[i]->localZOrder_ < 0; ++i)
    sorted[i]->visit(renderer, childContext);
  if (drawsSelf)
    draw(renderer, context);
  for (; i < sorted.size(); ++i)
    sorted[i]->visit(renderer, childContext);
  if (clipsToContent_)
    renderer.popClip();
}

void Node::draw(Renderer&, const DrawContext&) {}

}  // namespace engine
