#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// Shows one sprite frame at its original size; anchor (0.5, 0.5). Tint is the node colour.
// The sprite holds a reference to its frame (and through it the texture).
class Sprite : public Node {
 public:
  Sprite() = default;
  // From an image file (through the texture cache).
  static Sprite* fromFile(const std::string& imageFile);
  // From a frame of the sprite-frame cache.
  static Sprite* fromFrame(const std::string& frameName);
  static Sprite* fromFrame(SpriteFrame* frame);
  // An empty sprite that draws nothing until it gets a frame.
  static Sprite* create();

  bool init() override;
  bool init(const std::string& imageFile);
  bool init(SpriteFrame* frame);

  // Changes the picture and takes its original size as content size.
  void setSpriteFrame(SpriteFrame* frame);
  // Returns false (and changes nothing) when the cache has no such frame.
  bool setSpriteFrame(const std::string& frameName);
  SpriteFrame* spriteFrame() const { return frame_.get(); }

  // A picture that looks the same turned by 360/order degrees about `centre` (node space): a
  // turned sprite is then drawn turned by such a step less wherever that leaves it upright,
  // which is a plain copy instead of a turned one. Order 1 (the default) turns nothing away.
  void setTurnSymmetry(int order, Vec2 centre);

  void draw(Renderer& renderer, const DrawContext& context) override;

 private:
  Affine drawnWorld(const Affine& world) const;

  Handle<SpriteFrame> frame_;
  int symmetryOrder_ = 1;
  Vec2 symmetryCentre_;
};

}  // namespace engine
