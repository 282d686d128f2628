/*
 * Draws a subtree in two walks: a cached one into a kept picture, made again only when the dirty
 * flag is up or the inherited world map, colour or opacity differs, and a live one over that
 * picture on every visit. When the renderer neither shows nor makes a picture, a single ordinary
 * walk draws everything instead.
 */
#include "engine/render/CachedNode.h"

#include "engine/core/Renderer.h"

namespace engine {

bool CachedNode::Made::operator==(const Made& other) const {
  return world.a == other.world.a && world.b == other.world.b && world.c == other.world.c &&
         world.d == other.world.d && world.tx == other.world.tx && world.ty == other.world.ty &&
         color == other.color && opacity == other.opacity;
}

CachedNode::CachedNode() {
  isCache_ = true;
  cacheDirty_ = true;
}

CachedNode* CachedNode::create(Size area) {
  return createAutoreleased<CachedNode>(area);
}

bool CachedNode::init(Size area) {
  setContentSize(area);
  return true;
}

void CachedNode::visit(Renderer& renderer, const DrawContext& parentContext) {
  // Inside another walk that is split already, this subtree is drawn as it stands.
  if (!isVisible() || parentContext.pass != DrawPass::Whole) {
    Node::visit(renderer, parentContext);
    return;
  }
  const DrawContext context = contextFor(parentContext);
  const Made now{context.world, context.color, context.opacity};
  // showPicture comes last, so a stale picture is not put up; its refusal leads to remake() just
  // as a mismatch does.
  const bool shown = !cacheDirty_ && made_ == now && renderer.showPicture(picture_.get());
  if (!shown && !remake(renderer, parentContext, now)) {
    Node::visit(renderer, parentContext);
    return;
  }
  DrawContext live = parentContext;
  live.pass = DrawPass::LivePart;
  Node::visit(renderer, live);
}

void CachedNode::onExit() {
  picture_.reset();
  cacheDirty_ = true;
}

bool CachedNode::remake(Renderer& renderer, const DrawContext& parentContext, const Made& now) {
  const DrawContext context = contextFor(parentContext);
  // The rectangle is in world space: content of 100 x 50 under a scale of 2 asks for 200 x 100.
  if (!renderer.beginPicture(picture_, context.world.applyToRect({{0, 0}, contentSize()})))
    return false;
  DrawContext cached = parentContext;
  cached.pass = DrawPass::CachedPart;
  Node::visit(renderer, cached);
  renderer.endPicture();
  // Set only after the walk is complete: when beginPicture refuses, the flag stays as it was and
  // the next visit tries again.
  cacheDirty_ = false;
  made_ = now;
  return renderer.showPicture(picture_.get());
}

}  // namespace engine
