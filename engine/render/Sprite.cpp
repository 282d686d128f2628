#include "engine/render/Sprite.h"

#include "engine/core/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

Sprite* Sprite::create() {
  return createAutoreleased<Sprite>();
}

Sprite* Sprite::fromFile(const std::string& imageFile) {
  return createAutoreleased<Sprite>(imageFile);
}

Sprite* Sprite::fromFrame(SpriteFrame* frame) {
  return createAutoreleased<Sprite>(frame);
}

Sprite* Sprite::fromFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::instance().findOrWarn(frameName);
  return frame ? fromFrame(frame) : nullptr;
}

bool Sprite::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool Sprite::init(const std::string& imageFile) {
  Texture* texture = TextureCache::instance().add(imageFile);
  // The file's whole texture becomes the frame, so nothing is trimmed or rotated.
  return texture && init(SpriteFrame::create(texture));
}

bool Sprite::init(SpriteFrame* frame) {
  if (!frame || !init())
    return false;
  setSpriteFrame(frame);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  frame_.reset(frame);
  noteDrawChange();
  // A null frame empties the sprite but leaves its content size as it was.
  if (frame)
    setContentSize(frame->originalSize());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::instance().findOrWarn(frameName);
  if (!frame)
    return false;
  setSpriteFrame(frame);
  return true;
}

void Sprite::setTurnSymmetry(int order, Vec2 centre) {
  symmetryOrder_ = std::max(1, order);
  symmetryCentre_ = centre;
  noteDrawChange();
}

namespace {

// True when the map turns by no angle or half a turn (the picture lies upright).
bool isUpright(const Affine& world) {
  const float size =
      std::fabs(world.a) + std::fabs(world.b) + std::fabs(world.c) + std::fabs(world.d);
  return std::fabs(world.b) <= 1e-4f * size && std::fabs(world.c) <= 1e-4f * size;
}

}  // namespace

// The world map to draw with: the node's, or the same turned back by a step of the picture's
// own symmetry about its centre, when that lies upright.
Affine Sprite::drawnWorld(const Affine& world) const {
  if (symmetryOrder_ <= 1 || isUpright(world))
    return world;
  const float step = 360.0f / static_cast<float>(symmetryOrder_);
  for (int k = 1; k < symmetryOrder_; ++k) {
    const Affine aboutCentre = Affine::translation(symmetryCentre_.x, symmetryCentre_.y) *
                               Affine::clockwiseRotation(-step * static_cast<float>(k)) *
                               Affine::translation(-symmetryCentre_.x, -symmetryCentre_.y);
    const Affine turned = world * aboutCentre;
    if (isUpright(turned)) {
      // Exactly upright: the float dust of the turn would otherwise take the turned path.
      Affine exact = turned;
      exact.b = 0;
      exact.c = 0;
      return exact;
    }
  }
  return world;
}

void Sprite::draw(Renderer& renderer, const DrawContext& context) {
  if (!frame_)
    return;
  TexturedQuad quad;
  quad.texture = frame_->texture();
  quad.source = frame_->textureRegion();
  quad.rotated = frame_->isRotated();
  quad.destination = frame_->trimmedDestination();
  // The frame fills the content size, which may differ from the frame's own size.
  const Size original = frame_->originalSize();
  if (original.width > 0 && original.height > 0 && !(contentSize() == original)) {
    const float kx = contentSize().width / original.width;
    const float ky = contentSize().height / original.height;
    quad.destination = Rect{{quad.destination.origin.x * kx, quad.destination.origin.y * ky},
                            {quad.destination.size.width * kx, quad.destination.size.height * ky}};
  }
  quad.transform = drawnWorld(context.world);
  quad.tint = context.color;
  quad.opacity = context.opacity;
  renderer.drawTexturedQuad(quad);
}

}  // namespace engine
