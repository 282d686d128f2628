#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/render/BackendData.h"

namespace engine {

// A node whose subtree is drawn once into a picture that the renderer keeps, then shown from
// that picture every frame until something below changes: every change of a node below (its
// geometry, colour, visibility, picture, text, children) raises the dirty flag, and the next
// frame draws the subtree again. Changes under live children (Node::setChildrenLive) raise
// nothing, as those are drawn every frame over the picture. A move or colour change of the
// cached node or above it is seen at the next frame too: the picture is made again.
//
// The picture covers the node's content rectangle and is shown opaque: this is for backdrops
// whose subtree covers its whole area with opaque pixels (what it leaves uncovered shows
// black). What the subtree draws outside the rectangle is cut off. A renderer that keeps no
// pictures (or a cached node inside another's picture) draws the subtree directly.
class CachedNode : public Node {
 public:
  CachedNode();
  // Autoreleased; the area is the content size, with the origin at the node's position.
  static CachedNode* create(Size area);
  using Node::init;
  bool init(Size area);

  bool isDirty() const { return cacheDirty_; }
  // The renderer's picture; null until the first frame drew it.
  const BackendData* picture() const { return picture_.get(); }

  void visit(Renderer& renderer, const DrawContext& parentContext) override;
  // Off the stage the picture goes at once (a frame of pixels), and is made again on return.
  void onExit() override;

 protected:
  ~CachedNode() override = default;

 private:
  // What the picture was drawn under; any difference makes it again.
  struct Made {
    Affine world;
    Rgb color;
    std::uint8_t opacity = 255;
    bool operator==(const Made& other) const;
  };
  bool remake(Renderer& renderer, const DrawContext& parentContext, const Made& now);

  std::unique_ptr<BackendData> picture_;
  Made made_;
};

}  // namespace engine
