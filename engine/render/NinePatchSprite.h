#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// A frame cut into nine parts by cap insets (picture pixels from each edge) and stretched
// to a preferred size: corners keep their size, edges stretch along, the centre both ways.
// Without insets the middle third is the stretchable part. Drawn as nine textured quads.
struct CapInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class NinePatchSprite : public Node {
 public:
  NinePatchSprite() = default;
  static NinePatchSprite* fromFrame(const std::string& frameName);
  static NinePatchSprite* fromFrame(const std::string& frameName, CapInsets insets);
  static NinePatchSprite* fromFrame(SpriteFrame* frame, CapInsets insets);

  using Node::init;
  bool init(SpriteFrame* frame, CapInsets insets, bool insetsGiven);

  void setPreferredSize(Size size) { setContentSize(size); }
  Size preferredSize() const { return contentSize(); }
  void setCapInsets(CapInsets insets);
  CapInsets capInsets() const { return insets_; }
  SpriteFrame* spriteFrame() const { return frame_.get(); }

  void draw(Renderer& renderer, const DrawContext& context) override;

 private:
  Handle<SpriteFrame> frame_;
  CapInsets insets_;
};

}  // namespace engine
